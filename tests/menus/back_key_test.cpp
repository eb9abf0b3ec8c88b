// The back key (Escape) on the menus: a screen with a way back goes back; only
// the main screen opens the quit dialog.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "menu_scene_fixture.h"
#include "services/quit_game_normal.h"

namespace {

bool QuitDialogShown() {
  QuitGameNormal* quit = QuitGameNormal::Instance();
  return quit != nullptr && quit->quitgameObj && quit->quitgameObj->activeSelf();
}

struct BackKeyCase {
  const char* name;
  const char* open_with;
  const char* screen;
  const char* back_to;
};

void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

class BackKeyTest : public MenuSceneTest, public ::testing::WithParamInterface<BackKeyCase> {
 protected:
  void PressBack() {
    host_->PressKey(platform::KeyCode::Escape);
    host_->Step(2);
    Settle();
  }
};

TEST_P(BackKeyTest, TheBackKeyLeavesTheScreenWithoutTheQuitDialog) {
  const BackKeyCase& c = GetParam();
  LaunchReturning([](platform::PrefStore& prefs) { prefs.SetInt("userInfo_done", 1); });
  if (std::string(c.open_with).rfind("SettingsMenu/", 0) == 0) Click("MainMenu/button_settings");
  Click(c.open_with);
  ExpectOnlyScreen(c.screen);
  PressBack();
  ExpectOnlyScreen(c.back_to);
  EXPECT_FALSE(QuitDialogShown());
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest,
                         ::testing::Values(BackKeyCase{"Settings", "MainMenu/button_settings", "SettingsMenu", "MainMenu"},
                                           BackKeyCase{"GameOptions", "MainMenu/button_2p", "GameMenu", "MainMenu"},
                                           BackKeyCase{"Replays", "MainMenu/button_replays", "MenuReplay", "MainMenu"},
                                           // Reached from the settings, the profile shows no back button: its
                                           // forward button applies the profile and leads back.
                                           BackKeyCase{"Profile", "SettingsMenu/button_profile", "ProfileMenu",
                                                       "SettingsMenu"}),
                         [](const ::testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.name); });

TEST_F(MenuSceneTest, OnTheMainScreenTheBackKeyOpensTheQuitDialog) {
  LaunchReturning();
  ExpectOnlyScreen("MainMenu");
  host_->PressKey(platform::KeyCode::Escape);
  host_->Step(2);
  EXPECT_TRUE(QuitDialogShown());
  ExpectOnlyScreen("MainMenu");
}

// An open dialog takes the back key before anything else: the key closes it
// and nothing more, and the next press acts on the screen again.
TEST_F(MenuSceneTest, TheBackKeyClosesAnOpenDialogOnly) {
  LaunchReturning();
  host_->PressKey(platform::KeyCode::Escape);
  host_->Step(2);
  ASSERT_TRUE(QuitDialogShown());
  host_->PressKey(platform::KeyCode::Escape);
  host_->Step(2);
  EXPECT_FALSE(QuitDialogShown());
  ExpectOnlyScreen("MainMenu");

  Click("MainMenu/button_settings");
  ExpectOnlyScreen("SettingsMenu");
  QuitGameNormal::Instance()->ShowUI();
  host_->PressKey(platform::KeyCode::Escape);
  host_->Step(2);
  Settle();
  EXPECT_FALSE(QuitDialogShown());
  ExpectOnlyScreen("SettingsMenu");
  host_->PressKey(platform::KeyCode::Escape);
  host_->Step(2);
  Settle();
  ExpectOnlyScreen("MainMenu");
  EXPECT_FALSE(QuitDialogShown());
}

}  // namespace
