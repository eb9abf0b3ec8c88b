// The colour theme on the game screen: the player's own widgets take the theme
// of the local side, the opponent's panel the other side's, each at the element
// of the colour set, and a new game follows a changed side.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "board/color_manager.h"
#include "game_screen_fixture.h"
#include "platform/runtime/resources.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_sprite.h"

namespace {

using platform::Color;

struct ThemeCase {
  int side;        // the local side: 1 white, -1 black
  int colour_set;  // "st_style"
  int element;     // the tables' element the colour set takes
  const char* name;
};
void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

// The authored tables, read apart from the scene's theme.
std::unique_ptr<ColorManager> Tables() {
  auto tables = std::make_unique<ColorManager>();
  const auto text = platform::Resources::LoadText("board/theme_colours.txt");
  EXPECT_TRUE(text && tables->LoadTables(*text));
  return tables;
}

class GameScreenThemeTest : public GameScreenTest, public ::testing::WithParamInterface<ThemeCase> {
 protected:
  template <class W>
  W* On(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
    return object != nullptr ? object->GetComponent<W>() : nullptr;
  }
  void ExpectRgb(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
  }
  // Own name, opponent name and a button with its icon against the tables.
  void ExpectTheme(int side, int element) {
    const auto tables = Run([] { return Tables(); });
    const ColorManager& t = *tables;
    const auto e = static_cast<size_t>(element);
    const bool own_white = side == 1;
    Run([&] {
      const auto* own = On<platform::UILabel>("panel_game/element_PlayerStats_0/playerstats_root/info_playername");
      const auto* other = On<platform::UILabel>("panel_game/element_PlayerStats_1/playerstats_root/info_playername");
      const auto* face = On<platform::UISprite>("panel_game/button_pause");
      const auto* button = On<platform::UIButton>("panel_game/button_pause");
      const auto* icon = On<platform::UISprite>("panel_game/button_pause/icon_pause");
      ASSERT_TRUE(own && other && face && button && icon);
      ExpectRgb(own->color(), (own_white ? t.white_lable : t.black_lable)[e], "own name");
      ExpectRgb(own->effectColor(), (own_white ? t.white_lable_outline : t.black_lable_outline)[e], "own outline");
      ExpectRgb(other->color(), (own_white ? t.black_lable : t.white_lable)[e], "opponent name");
      ExpectRgb(other->effectColor(), (own_white ? t.black_lable_outline : t.white_lable_outline)[e],
                "opponent outline");
      const Color master = (own_white ? t.white_background_master : t.black_background_master)[e];
      ExpectRgb(face->color(), master, "button face");
      ExpectRgb(button->defaultColor(), master, "button normal colour");
      ExpectRgb(button->hover, {master.r * 0.9f, master.g * 0.9f, master.b * 0.9f}, "button hover colour");
      ExpectRgb(icon->color(), (own_white ? t.white_icon : t.black_icon)[e], "button icon");
    });
  }
};

TEST_P(GameScreenThemeTest, OwnWidgetsTakeTheLocalSidesThemeAndTheOpponentsTheOther) {
  const ThemeCase& c = GetParam();
  StartGame(GameMode::OneP, [&](SessionManager::State& s) {
    s.opt_side = c.side;
    s.style = c.colour_set;
  });
  WaitSettled();
  ExpectTheme(c.side, c.element);
}

INSTANTIATE_TEST_SUITE_P(SidesAndColourSets, GameScreenThemeTest,
                         ::testing::Values(ThemeCase{1, 0, 1, "white_set0"}, ThemeCase{1, 1, 0, "white_set1"},
                                           ThemeCase{1, 2, 2, "white_set2"}, ThemeCase{-1, 0, 1, "black_set0"},
                                           ThemeCase{-1, 1, 0, "black_set1"}, ThemeCase{-1, 2, 2, "black_set2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new game after the side and the colour set were changed takes their theme.
TEST_F(GameScreenThemeTest, ANewGameFollowsAChangedSideAndColourSet) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) {
    s.opt_side = 1;
    s.style = 2;
  });
  WaitSettled();
  ExpectTheme(1, 2);
  StartGame(GameMode::OneP, [](SessionManager::State& s) {
    s.opt_side = -1;
    s.style = 1;
  });
  WaitSettled();
  ExpectTheme(-1, 0);
}

}  // namespace
