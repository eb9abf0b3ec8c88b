// The main screen's saved-game badge in each language: clear of its button's word
// and of the button above, its own word inside the badge.
#include <gtest/gtest.h>

#include <string>

#include "menu_scene_fixture.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

namespace {

bool Overlap(const platform::UIRect& a, const platform::UIRect& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Where the label's text is printed: its printed size around its centre.
platform::UIRect PrintedRect(const platform::UILabel& label) {
  const platform::UIRect area = label.WorldRect();
  const platform::Vector2 size = label.Fitted().size;
  const float cx = (area.xMin + area.xMax) / 2.0f;
  const float cy = (area.yMin + area.yMax) / 2.0f;
  return {cx - size.x / 2.0f, cy - size.y / 2.0f, cx + size.x / 2.0f, cy + size.y / 2.0f};
}

class SavedGameBadgeTest : public MenuSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(SavedGameBadgeTest, TheBadgeLeavesTheButtonWordAndTheButtonAboveClear) {
  const int stored_language = GetParam();
  LaunchReturning([&](platform::PrefStore& prefs) {
    prefs.SetInt("lang_selected2", stored_language);
    prefs.SetString("savegame_mode", "TwoP");
  });
  host_->Step();
  ASSERT_TRUE(Shown("MainMenu/button_2p/loadGameIcon"));
  const auto* badge = On<platform::UISprite>("MainMenu/button_2p/loadGameIcon/badge");
  const auto* badge_word = On<platform::UILabel>("MainMenu/button_2p/loadGameIcon/menu_saved_game");
  const auto* button_word = On<platform::UILabel>("MainMenu/button_2p/menu_two_players");
  const auto* button_above = On<platform::UISprite>("MainMenu/button_1p");
  ASSERT_TRUE(badge && badge_word && button_word && button_above);

  // Above the word's line, so a word of any width stays clear of it.
  EXPECT_GE(badge->WorldRect().yMin, PrintedRect(*button_word).yMax) << button_word->text();
  EXPECT_FALSE(Overlap(badge->WorldRect(), button_above->WorldRect()));
  EXPECT_LE(badge_word->Fitted().size.x, static_cast<float>(badge->width())) << badge_word->text();
}

INSTANTIATE_TEST_SUITE_P(Languages, SavedGameBadgeTest, ::testing::Values(1, 2, 3), StoredLanguageName);

}  // namespace
