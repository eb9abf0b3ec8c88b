#include "game_screen/replay_manager.h"

#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "platform/runtime/single_instance.h"

void ReplayManager::Awake() {
  // The path is set and logged for every instance; a duplicate then removes
  // itself at once.
  path = platform::Application::persistentDataPath() + "/" + kFileName;
  platform::Log::Info("ReplayManager path " + path);
  platform::ClaimSingleInstance(S().instance, *this);
}
