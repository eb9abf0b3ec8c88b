/*
 * Ties scene numbers to their builders and loads the scene a run starts at, first making the
 * session hub on the device when that is the game scene.
 */
#include "app/scenes.h"

#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "session/session_manager.h"

void RegisterGameScenes(platform::World& world) {
  world.RegisterScene(kConsentScene, "consent", BuildConsentScene);
  world.RegisterScene(kMenusScene, "menus", BuildMenusScene);
  world.RegisterScene(kGameScene, "game", BuildGameScene);
}

void PrepareOnePlayerGameAsWhite() {
  platform::GameObject::Create("SessionManager").AddComponent<SessionManager>();
  SessionManager::SetGameMode(GameMode::OneP);
  // Set on the hub made above, before ApplyGameOptions runs.
  SessionManager::S().opt_side = 1;
  SessionManager::ApplyGameOptions();
}

void StartAtScene(platform::HeadlessHost& device, int scene) {
  if (scene == kGameScene) device.Run(PrepareOnePlayerGameAsWhite);
  device.LoadScene(scene);
}
