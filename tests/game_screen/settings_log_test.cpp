// The settings line of the diagnostic queue and the stats layout by screen shape.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game_screen/settings_log_line.h"
#include "game_screen_fixture.h"
#include "platform/runtime/application.h"
#include "services/google_analytics.h"

namespace {

// Checks the text of the settings line by calling its builders directly, then uses a running game
// to check when the line enters the log queue and how the screen's shape scales the stats.
struct RatioCase {
  double value;
  const char* text;
};
void PrintTo(const RatioCase& c, std::ostream* os) { *os << c.value; }

class ShortRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(ShortRatioTest, AtMostTwoDecimalsWithoutLeadingOrTrailingZeros) {
  EXPECT_EQ(ShortRatioText(GetParam().value), GetParam().text);
}

// 0.005 rounds up to .01, while 0.0 loses its leading zero and its decimals and leaves an empty
// text.
INSTANTIATE_TEST_SUITE_P(Ratios, ShortRatioTest,
                         ::testing::Values(RatioCase{0.5625, ".56"}, RatioCase{1.7778, "1.78"}, RatioCase{2.0, "2"},
                                           RatioCase{1.5, "1.5"}, RatioCase{0.005, ".01"}, RatioCase{0.0, ""}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SettingsLogLine, NamesViewOrientationStyleAndShape) {
  // The shape is width over height: 720 / 1280 = 0.5625, written as .56.
  EXPECT_EQ(SettingsLogLine(true, false, 1, 720, 1280), "3DPIECES_True LANDSCAPE_False 3DPIECES_STYLE_1 SCRASP_.56");
}

using SettingsLogSceneTest = GameScreenTest;

TEST_F(SettingsLogSceneTest, TheLineIsQueuedOnceAfterFiveMinutes) {
  StartTwoPlayers();
  // The log drain would take the line before the test reads it.
  Run([] {
    if (GoogleAnalytics* drain = platform::FindObjectOfType<GoogleAnalytics>()) drain->SetEnabled(false);
  });
  // Empties the queue and counts the lines that start with the prefix; other lines are dropped, so
  // each call sees only what came since the last.
  const auto queued = [&] {
    int count = 0;
    while (auto line = Run([] { return SessionManager::GetLogScreen(); })) count += line->rfind("3DPIECES_", 0) == 0;
    return count;
  };
  // Discards whatever the start of the game has queued.
  queued();
  Wait(290.0f);
  EXPECT_EQ(queued(), 0);
  Wait(20.0f);
  EXPECT_EQ(queued(), 1);
  // Brings the wait to 710 seconds, past a second five-minute mark, to show that the line does not
  // repeat.
  Wait(400.0f);
  EXPECT_EQ(queued(), 0);
}

TEST_F(SettingsLogSceneTest, SquareScreensDrawTheStatsSmaller) {
  StartTwoPlayers();
  const auto scale_at = [&](int width, int height) {
    return Run([&] {
      platform::DeviceContext::Current().application().screen_width = width;
      platform::DeviceContext::Current().application().screen_height = height;
      // Called so that the menu applies the new screen size to the stats.
      menu_->AdsBannerUI(false);
      return menu_->element_PlayerStats[0]->transform().localScale().x;
    });
  };
  // 768 / 1024 is 0.75 and gets the smaller scale; 720 / 1280 is 0.5625 and keeps full size.
  EXPECT_FLOAT_EQ(scale_at(768, 1024), 0.8f);
  EXPECT_FLOAT_EQ(scale_at(720, 1280), 1.0f);
}

}  // namespace
