#include "app/scenes.h"

#include "platform/runtime/world.h"

void RegisterGameScenes(platform::World& world) {
  world.RegisterScene(kConsentScene, "consent", BuildConsentScene);
  world.RegisterScene(kMenusScene, "menus", BuildMenusScene);
  world.RegisterScene(kGameScene, "game", BuildGameScene);
}

// The scenes hold no objects yet; the subsystems that fill them add their objects here.
void BuildConsentScene() {}
void BuildMenusScene() {}
