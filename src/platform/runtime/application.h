#pragma once
// The application and the screen as the game sees them on the current device.
#include <string>

namespace platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct ApplicationState {
  bool quit_requested = false;
  int target_frame_rate = -1;  // -1: the platform's default; 0: no explicit target
  int sleep_timeout = -2;      // SleepTimeout::SystemSetting
  int screen_width = 1280;
  int screen_height = 720;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  float master_volume = 1.0f;
};

struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Application {
 public:
  // Asks the host to stop at the end of this frame (after OnApplicationQuit).
  static void Quit();
  static const std::string& persistentDataPath();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  // The device's language by its English name ("English", "Russian", "ChineseSimplified").
  static const std::string& systemLanguage();
  static const std::string& deviceUniqueIdentifier();
  // This build never runs on Android; Android-only paths stay off.
  static constexpr bool isAndroid() { return false; }
};

class Screen {
 public:
  static int width();
  static int height();
  static ScreenOrientation orientation();
  // Turning between portrait and landscape swaps width and height, as a phone does.
  static void SetOrientation(ScreenOrientation orientation);
  static int sleepTimeout();
  static void SetSleepTimeout(int timeout);
};

// The language name of a POSIX locale text such as "ru_RU.UTF-8" ("Russian"),
// "English" for one not known.
std::string LanguageNameFromLocale(const std::string& locale);
// The language of this process's environment (LC_ALL, LC_MESSAGES, LANG).
std::string SystemLanguageFromEnvironment();
// A stable identifier of this machine for the game: a hash of the system's machine
// id (never the id itself), or "" when the system has none.
std::string DeviceIdFromMachine();

}  // namespace platform
