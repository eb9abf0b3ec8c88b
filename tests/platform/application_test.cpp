/*
 * Checks that a headless device reports the facts it was given as options, that the screen and
 * frame rate settings read back what was set, and that locale names map to language names. The
 * device calls run inside Run, where the host's device is current; the locale mapping needs no
 * device.
 */
#include "platform/runtime/application.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

TEST(ApplicationTest, DeviceFactsComeFromTheOptions) {
  DeviceOptions options;
  options.screen_width = 1920;
  options.screen_height = 1080;
  options.system_language = "Russian";
  options.device_id = "device-7";
  HeadlessHost host(options);
  host.Run([] {
    EXPECT_EQ(Application::systemLanguage(), "Russian");
    EXPECT_EQ(Application::deviceUniqueIdentifier(), "device-7");
    EXPECT_FALSE(Application::isAndroid());
    EXPECT_FALSE(Application::persistentDataPath().empty());
    // The options describe a 1920 by 1080 landscape screen, so turning it to portrait swaps the
    // two sides, and turning it back to landscape below restores them.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);  // still portrait
    EXPECT_EQ(Screen::width(), 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    Application::SetTargetFrameRate(10);
    EXPECT_EQ(Application::targetFrameRate(), 10);
  });
}

TEST(ApplicationTest, LanguageNamesFromLocales) {
  // The encoding after the dot does not matter, and neither does a missing region. Chinese needs
  // the region to tell the two scripts apart. The last case starts with the letters of Russian but
  // is another code, so the language part has to match as a whole; what matches nothing falls back
  // to English.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "Russian"}, {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_TW", "ChineseTraditional"}, {"be_BY", "Belarusian"},
      {"bg", "Bulgarian"}, {"en_US.UTF-8", "English"},
      {"C", "English"}, {"rux_XX", "English"},
  };
  for (auto [locale, name] : cases) EXPECT_EQ(LanguageNameFromLocale(locale), name) << locale;
}

}  // namespace
}  // namespace platform
