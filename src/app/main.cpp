// Starts the game. Until the desktop window exists it runs headless: the start
// scene, then the menus, a few frames each, and quits.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/scenes.h"
#include "platform/core/clock.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/application.h"
#include "platform/runtime/scene_manager.h"

namespace {

constexpr int kFramesPerScene = 5;

// The user's data folder for the game, as a desktop program keeps one.
std::string PersistentDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return (std::filesystem::path(xdg) / "chess_game").string();
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (std::filesystem::path(home) / ".local" / "share" / "chess_game").string();
  }
  return (std::filesystem::temp_directory_path() / "chess_game").string();
}

}  // namespace

int main() {
  platform::SystemClock clock;
  platform::DeviceOptions options;
  options.clock = &clock;
  options.persistent_data_path = PersistentDataFolder();
  options.system_language = platform::SystemLanguageFromEnvironment();
  if (std::string id = platform::DeviceIdFromMachine(); !id.empty()) options.device_id = id;

  std::puts("chess_game: no desktop window yet; running headless through the start scene and "
            "the menus, then quitting");
  platform::HeadlessHost host(options, RegisterGameScenes);
  host.LoadScene(kConsentScene);
  host.Step(kFramesPerScene);
  host.Run([] {
    if (platform::SceneManager::activeSceneIndex() == kConsentScene) {
      platform::SceneManager::LoadScene(kMenusScene);
    }
  });
  host.Step(kFramesPerScene);
  host.Run([] { platform::Application::Quit(); });
  host.Step();
  return 0;
}
