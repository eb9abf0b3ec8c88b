// Starts the game: in a desktop window, or headless for smoke runs and profiling.
//   chess_game [--size WxH] [--data-dir DIR] [--scene N] [--frames N]
//              [--script FILE [--screenshot-dir DIR]] [--headless]
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/scenes.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/net/relay_client.h"
#include "platform/runtime/application.h"
#include "platform/runtime/world.h"
#ifdef HAVE_DESKTOP
#include "platform/host/desktop_host.h"
#include "platform/host/desktop_script.h"
#endif

namespace {

// Headless, without --frames and without a script: ten seconds of game time.
constexpr int kDefaultHeadlessFrames = 600;
// A script that never ends on its own stops after this many headless frames.
constexpr int kMaxScriptFrames = 60 * 60 * 10;

// Goes to stdout for --help and to stderr after a bad command line. The option names are repeated
// by hand in ParseOptions, so change both together.
constexpr const char* kUsage =
    "usage: chess_game [options]\n"
    "  --headless           run without a window (virtual clock, fresh data folder)\n"
    "  --scene N            start at scene N (0 consent, 1 menus, 2 a one-player game as white)\n"
    "  --frames N           run N frames, then quit\n"
    "  --script FILE        play a script of timed taps and checks\n"
    "  --screenshot-dir DIR where the script's screenshots go (default: .)\n"
    "  --data-dir DIR       the folder for preferences and saved files\n"
    "  --size WxH           the window's size in pixels\n"
    "  --verbose            write every log line to the console\n";

// The defaults stand for options not given: an empty data_dir lets the run's mode choose the
// folder, and a width and height of 0 pass no chosen size to the window.
struct Options {
  bool headless = false;
  bool help = false;
  bool verbose = false;
  int scene = kConsentScene;
  int frames = -1;  // until the application quits
  std::string script;
  std::string screenshot_dir = ".";
  std::string data_dir;
  int width = 0;
  int height = 0;
};

// Accepts a number only if it uses up the whole text: "12" gives 12, while "", "12x", "+5" and a
// value too large for int give nothing. "-3" is accepted, so callers check the range.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits at the first x: "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a number. Both limits are inclusive, and the options stay untouched on failure.
bool ParseSize(std::string_view text, Options& options) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto w = ParseInt(text.substr(0, x)), h = ParseInt(text.substr(x + 1));
  if (!w || !h || *w < 64 || *h < 64 || *w > 8192 || *h > 8192) return false;
  options.width = *w;
  options.height = *h;
  return true;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Steps i past the value it takes, so it may run only once the option's name has matched; the
    // && in each branch sees to that. With no argument left it returns nothing, and the option
    // falls through to the last branch as incomplete.
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    std::optional<std::string_view> v;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--verbose") {
      options.verbose = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--scene" && (v = value())) {
      auto n = ParseInt(*v);
      // The comma operator stores the message first and then returns an empty result.
      if (!n) return error = "--scene needs a number", std::nullopt;
      options.scene = *n;
    } else if (arg == "--frames" && (v = value())) {
      auto n = ParseInt(*v);
      if (!n || *n < 0) return error = "--frames needs a count", std::nullopt;
      options.frames = *n;
    } else if (arg == "--script" && (v = value())) {
      options.script = *v;
    } else if (arg == "--screenshot-dir" && (v = value())) {
      options.screenshot_dir = *v;
    } else if (arg == "--data-dir" && (v = value())) {
      options.data_dir = *v;
    } else if (arg == "--size" && (v = value())) {
      if (!ParseSize(*v, options)) return error = "--size needs WxH, 64 to 8192 each", std::nullopt;
    } else {
      return error = "unknown or incomplete option " + std::string(arg), std::nullopt;
    }
  }
  return options;
}

// The user's data folder for the game, as a desktop program keeps one.
std::string PersistentDataFolder() {
  // A variable that is set but empty counts as not set. The order is XDG_DATA_HOME, then
  // .local/share under HOME, then the temporary folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return (std::filesystem::path(xdg) / "chess_game").string();
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return (std::filesystem::path(home) / ".local" / "share" / "chess_game").string();
  }
  return (std::filesystem::temp_directory_path() / "chess_game").string();
}

platform::DeviceOptions DeviceOptionsFor(const Options& options, platform::Clock* clock) {
  platform::DeviceOptions device;
  // Headless runs keep a virtual clock and a fresh folder of their own (the host
  // makes one), so a smoke run never touches the player's preferences.
  device.clock = clock;
  // A folder given with --data-dir wins in both modes. The path stays empty just for a headless
  // run without one.
  device.persistent_data_path = options.data_dir.empty() && !options.headless ? PersistentDataFolder()
                                                                               : options.data_dir;
  device.system_language = platform::SystemLanguageFromEnvironment();
  // The default id is kept if the machine yields none. This has to come before the seed below,
  // which is derived from the id.
  if (std::string id = platform::DeviceIdFromMachine(); !id.empty()) device.device_id = id;
  // A player's run draws fresh random numbers (names, ids, the computer's
  // choices); a headless run keeps the fixed seed so it can be repeated.
  if (!options.headless) device.random_seed = platform::RunSeed(device.device_id);
  return device;
}

#ifdef HAVE_DESKTOP
// Returns null after printing the reason, whether the file cannot be read or its text does not
// parse; both callers then exit with code 2.
std::unique_ptr<platform::ScriptPlayer> LoadScript(const Options& options, platform::HeadlessHost& device,
                                                   platform::ScriptPlayer::Screenshot screenshot) {
  std::ifstream file(options.script);
  if (!file) {
    std::fprintf(stderr, "chess_game: cannot read the script %s\n", options.script.c_str());
    return nullptr;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  auto steps = platform::ParseScript(text.str(), error);
  if (!steps) {
    std::fprintf(stderr, "chess_game: %s: %s\n", options.script.c_str(), error.c_str());
    return nullptr;
  }
  return std::make_unique<platform::ScriptPlayer>(std::move(*steps), device, std::move(screenshot));
}
#endif

// Quits the application once the frame budget is spent.
void QuitAfterFrames(platform::HeadlessHost& device, int frames) {
  // A negative count means no limit. The count is checked before a frame, so 0 asks to quit at the
  // first call.
  if (frames >= 0 && device.frameCount() >= frames) device.Run([] { platform::Application::Quit(); });
}

int RunHeadless(const Options& options, platform::HeadlessHost& device) {
  // An explicit --frames wins even with a script. Otherwise the limit is 600 frames, or 60 * 60 *
  // 10 = 36000 with a script.
  int frames = options.frames >= 0 ? options.frames
                                   : (options.script.empty() ? kDefaultHeadlessFrames : kMaxScriptFrames);
#ifdef HAVE_DESKTOP
  std::unique_ptr<platform::ScriptPlayer> script;
  if (!options.script.empty()) {
    script = LoadScript(options, device, [](const std::string& name) {
      platform::Log::Warning("No screenshot " + name + " without a window");
    });
    if (!script) return 2;
  }
#else
  if (!options.script.empty()) {
    std::fprintf(stderr, "chess_game: scripts need the desktop build\n");
    return 2;
  }
#endif
  while (!device.quit() && device.frameCount() < frames) {
#ifdef HAVE_DESKTOP
    if (script) {
      script->BeforeFrame(platform::HeadlessHost::kDefaultFrameTime);
      // A failed script ends the run at once with code 1, without the closing step below.
      if (script->failed()) return 1;
    }
#endif
    device.Step();
  }
  // When the frames run out before the game quits by itself, the quit is requested here and one
  // more step lets the application act on it.
  if (!device.quit()) {
    device.Run([] { platform::Application::Quit(); });
    device.Step();
  }
  return 0;
}

#ifdef HAVE_DESKTOP
int RunDesktop(const Options& options, platform::HeadlessHost& device) {
  platform::DesktopHost desktop(device);
  platform::DesktopWindowOptions window;
  window.width = options.width;
  window.height = options.height;
  window.sounds_folder = SOUNDS_DIR;
  std::string error;
  if (!desktop.Open(window, error)) {
    std::fprintf(stderr, "chess_game: cannot open the window (%s); try --headless\n", error.c_str());
    return 1;
  }
  std::unique_ptr<platform::ScriptPlayer> script;
  if (!options.script.empty()) {
    // The folder must exist before the script can save its first picture into it.
    std::filesystem::create_directories(options.screenshot_dir);
    script = LoadScript(options, device, [&](const std::string& name) {
      desktop.SaveScreenshot((std::filesystem::path(options.screenshot_dir) / (name + ".png")).string());
    });
    if (!script) return 2;
  }
  bool failed = false;
  // The callback refers to locals of this function, which stay alive because Run returns before
  // they go. Once failed is set the script is not fed again; the application is asked to quit, and
  // the failure becomes exit code 1 after the loop has ended.
  desktop.SetBeforeFrame([&](float dt) {
    if (script && !failed) {
      script->BeforeFrame(dt);
      if (script->failed()) {
        failed = true;
        device.Run([] { platform::Application::Quit(); });
      }
    }
    QuitAfterFrames(device, options.frames);
  });
  desktop.Run();
  return failed ? 1 : 0;
}
#endif

}  // namespace

// Exit codes: 0 for a normal end, 1 for a failed script or no window, 2 for a bad command line, an
// unknown scene or a script that cannot be loaded.
int main(int argc, char** argv) {
  std::string error;
  std::optional<Options> options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "chess_game: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (options->help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (options->verbose) platform::Log::SetConsoleLevel(platform::LogLevel::Info);
  // Declared before the device, which is given a pointer to it, so the clock is destroyed after
  // the device.
  platform::SystemClock clock;
  platform::HeadlessHost device(DeviceOptionsFor(*options, options->headless ? nullptr : &clock),
                                RegisterGameScenes);
  // The scene number can be checked only now, as the scenes are registered while the device is
  // built.
  if (!device.world().HasScene(options->scene)) {
    std::fprintf(stderr, "chess_game: there is no scene %d\n", options->scene);
    return 2;
  }
  // The transport is set before the first scene starts, so no scene code runs without it.
  device.Run([] { platform::net::UseTcpTransport(); });
  StartAtScene(device, options->scene);
  if (options->headless) return RunHeadless(*options, device);
#ifdef HAVE_DESKTOP
  return RunDesktop(*options, device);
#else
  std::fprintf(stderr, "chess_game: built without the desktop window; use --headless\n");
  return 1;
#endif
}
