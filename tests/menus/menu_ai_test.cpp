// The computer-opponent panel: slider positions to level and rating and back, and
// how the server's rating engine becomes available or not.
#include "menus/menu_ai.h"

#include "menu_scene_fixture.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"

namespace {

// A slider position from 0 to 1, or beyond it, with the level and the rating it has to give.
struct SliderCase {
  float slider;
  int level;
  int rating;
};
void PrintTo(const SliderCase& c, std::ostream* os) { *os << "slider " << c.slider; }

class SliderConversionTest : public ::testing::TestWithParam<SliderCase> {};

// The rating runs from 850 over a span of 1550 and is rounded to the nearest whole number: 8/9
// gives 850 + 1377.8 = 2227.8, so 2228. The level is counted in ninths, and half-way between 4 and
// 5 it is still 4. Positions below 0 or above 1 give the values at the ends.
TEST_P(SliderConversionTest, GivesTheLevelAndTheRating) {
  EXPECT_EQ(MenuAI::SliderToLevel(GetParam().slider), GetParam().level);
  EXPECT_EQ(MenuAI::SliderToRating(GetParam().slider), GetParam().rating);
}

INSTANTIATE_TEST_SUITE_P(Positions, SliderConversionTest,
                         ::testing::Values(SliderCase{0.0f, 0, 850}, SliderCase{1.0f / 9.0f, 1, 1022},
                                           SliderCase{0.5f, 4, 1625}, SliderCase{5.0f / 9.0f, 5, 1711},
                                           SliderCase{8.0f / 9.0f, 8, 2228}, SliderCase{1.0f, 9, 2400},
                                           SliderCase{-0.5f, 0, 850}, SliderCase{1.5f, 9, 2400}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Converting to a float and back must return the same number for each step, or a stored value
// would drift whenever the panel is opened.
TEST(SliderConversion, EveryLevelAndRatingSurvivesTheSlider) {
  for (int level = 0; level <= MenuAI::kLevelMax; ++level) {
    EXPECT_EQ(MenuAI::SliderToLevel(MenuAI::LevelToSlider(level)), level);
  }
  for (int rating = MenuAI::kRatingMin; rating <= MenuAI::kRatingMin + MenuAI::kRatingSpan; ++rating) {
    // Stops at the first wrong rating, which keeps one rounding error from printing hundreds of
    // failures.
    ASSERT_EQ(MenuAI::SliderToRating(MenuAI::RatingToSlider(rating)), rating);
  }
  EXPECT_FLOAT_EQ(MenuAI::RatingToSlider(2600), 1.0f);
  EXPECT_FLOAT_EQ(MenuAI::RatingToSlider(700), 0.0f);
}

// Reaches the panel by the player's own path, through the one-player button and the game menu. ai_
// is null until OpenPanel has run and belongs to the loaded scene.
class ComputerPanelTest : public MenuSceneTest {
 protected:
  void OpenPanel() {
    LaunchReturning();
    Click("MainMenu/button_1p");
    Click("GameMenu/button_forward");
    ASSERT_EQ(Current(), MenuName::AIMenue);
    ai_ = manager()->menuAi.get();
  }
  // Index 1 is the server's rating engine, index 0 the local one with levels.
  platform::UIToggle* ServerToggle() { return ai_->opt_aiMode[1].get(); }
  MenuAI* ai_ = nullptr;
};

// OnMenuOpened puts the stored value on the slider, and Update writes the slider back to the
// session. The server engine has to be marked available first, because opening the panel without
// it turns use_ai_online off and the ratings would never be written.
TEST_F(ComputerPanelTest, EveryStoredLevelAndRatingIsKeptByOpeningThePanel) {
  OpenPanel();
  session().engine_shredder_ok = 1;
  for (int level = 0; level <= MenuAI::kLevelMax; ++level) {
    session().use_ai_online = false;
    session().defauilt_ai_level = level;
    ai_->OnMenuOpened();
    ai_->Update();
    ASSERT_EQ(session().defauilt_ai_level, level);
  }
  for (int rating = 850; rating <= 2400; ++rating) {
    session().use_ai_online = true;
    session().ai_elo = rating;
    ai_->OnMenuOpened();
    ai_->Update();
    ASSERT_EQ(session().ai_elo, rating);
  }
}

// Opening only limits the slider; the session keeps 2600 until the next frame writes back what the
// slider says.
TEST_F(ComputerPanelTest, AStoredRatingAboveTheRangeBecomesTheTopOfTheSlider) {
  OpenPanel();
  session().engine_shredder_ok = 1;
  session().use_ai_online = true;
  session().ai_elo = 2600;
  ai_->OnMenuOpened();
  EXPECT_FLOAT_EQ(ai_->opt_ai_online->value(), 1.0f);
  host_->Step();
  EXPECT_EQ(session().ai_elo, 2400);
  EXPECT_EQ(LabelText("AIMenu/optBox_ai_online/lable_opt_opt_ai_online"), "2400 elo");
}

// The stored choice itself is changed, not just the display, so a game started from here uses the
// local engine.
TEST_F(ComputerPanelTest, WithoutTheServerEngineTheLocalOneIsForcedAndTheRatingChoiceDimmed) {
  OpenPanel();
  session().use_ai_online = true;
  ai_->OnMenuOpened();
  EXPECT_FALSE(session().use_ai_online);
  EXPECT_TRUE(ai_->opt_aiMode[0]->value());
  EXPECT_FALSE(ServerToggle()->value());
  EXPECT_FALSE(ServerToggle()->pressAreaEnabled());
  EXPECT_FLOAT_EQ(ai_->opt_aiMode_online_sprite->alpha(), 0.5f);
  EXPECT_TRUE(Shown("AIMenu/optBox_ai_online_pending"));
}

// The panel notices the answer in its frame update, without being opened again. The click likewise
// reaches the session only with the following frame.
TEST_F(ComputerPanelTest, TheRegistrationAnswerMakesTheServerEngineAvailableWhileOpen) {
  OpenPanel();
  EXPECT_FALSE(ServerToggle()->pressAreaEnabled());
  session().engine_shredder_ok = 1;
  session().registered = true;
  host_->Step();
  EXPECT_TRUE(ServerToggle()->pressAreaEnabled());
  EXPECT_FLOAT_EQ(ai_->opt_aiMode_online_sprite->alpha(), 1.0f);
  EXPECT_FALSE(Shown("AIMenu/optBox_ai_online_pending"));
  Click("AIMenu/opt_aiMode_online");
  host_->Step();
  EXPECT_TRUE(session().use_ai_online);
}

TEST_F(ComputerPanelTest, OnlyTheValueOfTheCurrentModeIsWritten) {
  OpenPanel();
  session().engine_shredder_ok = 1;
  session().use_ai_online = true;
  session().ai_elo = 1200;
  session().defauilt_ai_level = 3;
  ai_->OnMenuOpened();
  // Moves the level slider while the rating mode is on. The level stays 3 for now, but the slider
  // keeps its place, and so the switch to the local mode then stores 9.
  ai_->opt_ai_default->SetValue(1.0f);
  host_->Step();
  EXPECT_EQ(session().defauilt_ai_level, 3);
  ai_->opt_aiMode[0]->Set(true);
  host_->Step();
  EXPECT_EQ(session().defauilt_ai_level, 9);
  EXPECT_EQ(session().ai_elo, 1200);
}

// 2395 + 10 would be 2405 and stops at 2400. The two presses down fall into one frame and still
// add up to 20, so the second must build on the first and not on the session's value, which waits
// for the frame.
TEST_F(ComputerPanelTest, TheRatingButtonsMoveByTenWithinTheRange) {
  OpenPanel();
  session().engine_shredder_ok = 1;
  session().use_ai_online = true;
  session().ai_elo = 2395;
  ai_->OnMenuOpened();
  ai_->OnButton_eloPlus10();
  host_->Step();
  EXPECT_EQ(session().ai_elo, 2400);
  ai_->OnButton_eloMinus10();
  ai_->OnButton_eloMinus10();
  host_->Step();
  EXPECT_EQ(session().ai_elo, 2380);
}

}  // namespace
