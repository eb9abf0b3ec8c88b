/*
 * Answers questions about the app and the screen from the device current on the calling thread,
 * and derives a language name and a machine id from the operating system. The Application and
 * Screen calls keep nothing themselves: what can be set lives in the device's ApplicationState,
 * while the data path, language and device id come from its options. They need a current device,
 * since DeviceContext::Current aborts without one. The free functions at the end touch no device,
 * so they can run before one exists.
 */
#include "platform/runtime/application.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/runtime/device_context.h"
#include "platform/xml/atomic_file.h"

namespace platform {
namespace {

ApplicationState& State() { return DeviceContext::Current().application(); }

bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

void Application::Quit() { State().quit_requested = true; }
const std::string& Application::persistentDataPath() {
  return DeviceContext::Current().persistent_data_path();
}
int Application::targetFrameRate() { return State().target_frame_rate; }
void Application::SetTargetFrameRate(int fps) { State().target_frame_rate = fps; }
const std::string& Application::systemLanguage() {
  return DeviceContext::Current().options().system_language;
}
const std::string& Application::deviceUniqueIdentifier() {
  return DeviceContext::Current().options().device_id;
}

int Screen::width() { return State().screen_width; }
int Screen::height() { return State().screen_height; }
ScreenOrientation Screen::orientation() { return State().orientation; }

void Screen::SetOrientation(ScreenOrientation orientation) {
  ApplicationState& s = State();
  // Swaps only when the requested shape differs from the present one: Portrait on 1280x720 gives
  // 720x1280, and PortraitUpsideDown after that leaves the size alone. AutoRotation names no
  // shape, so it keeps the size.
  if (orientation != ScreenOrientation::AutoRotation &&
      IsPortrait(orientation) != (s.screen_height > s.screen_width)) {
    std::swap(s.screen_width, s.screen_height);
  }
  s.orientation = orientation;
}

int Screen::sleepTimeout() { return State().sleep_timeout; }
void Screen::SetSleepTimeout(int timeout) { State().sleep_timeout = timeout; }

std::string LanguageNameFromLocale(const std::string& locale) {
  struct Entry {
    std::string_view code;
    const char* name;
  };
  // The languages the game tells apart, and a few neighbours it maps onto them.
  static constexpr Entry kLanguages[] = {
      {"zh_TW", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"zh", "ChineseSimplified"},     {"ru", "Russian"},
      {"be", "Belarusian"},            {"bg", "Bulgarian"},
      {"uk", "Ukrainian"},             {"de", "German"},
      {"fr", "French"},                {"es", "Spanish"},
      {"it", "Italian"},               {"pt", "Portuguese"},
      {"en", "English"},
  };
  // The first match wins, so the regional codes must stay ahead of plain "zh": "zh_TW.UTF-8" would
  // match that one too, while "zh_CN" falls through to it.
  for (const Entry& e : kLanguages) {
    // compare stops at the end of a shorter locale and reports a difference, so the index below
    // never passes the terminator.
    if (locale.compare(0, e.code.size(), e.code) != 0) continue;
    // "ru" must not match "rus..." only by accident of a longer code.
    if (locale.size() == e.code.size() || locale[e.code.size()] == '_' ||
        locale[e.code.size()] == '.' || locale[e.code.size()] == '@') {
      return e.name;
    }
  }
  return "English";
}

std::string SystemLanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable with text decides, even when its language is unknown: LC_ALL=C gives
    // "English" whatever LANG holds.
    if (value && *value) return LanguageNameFromLocale(value);
  }
  return "English";
}

std::string DeviceIdFromMachine() {
  auto id = ReadWholeFile("/etc/machine-id");
  if (!id || id->empty()) return "";
  // FNV-1a over a game-specific prefix, so the raw id never leaves the machine
  // and other programs' ids derived from it do not match ours.
  uint64_t hash = 14695981039346656037ull;
  // The file's text is hashed exactly as read, so trimming it or changing the prefix would give
  // every machine a new id.
  for (char c : "chess_game:" + *id) {
    // Without the cast, a byte above 127 could sign-extend and flip the upper bits of the hash.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  // Sixteen zero-padded hex digits and the terminator.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace platform
