#include "app/scenes.h"

#include "platform/runtime/world.h"

void RegisterGameScenes(platform::World& world) {
  world.RegisterScene(kConsentScene, "consent", BuildConsentScene);
  world.RegisterScene(kMenusScene, "menus", BuildMenusScene);
  world.RegisterScene(kGameScene, "game", BuildGameScene);
}
