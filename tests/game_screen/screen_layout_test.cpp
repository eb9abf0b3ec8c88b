// The game screen on either shape of screen: backdrops cover all of it, the
// players' stats stand apart with the local player's below the opponent's,
// the corner buttons stay on screen, and the game-over buttons neither lie
// over each other nor leave the screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game_screen_fixture.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_widget.h"

namespace {

using platform::UIRect;

// Runs each layout test once per ShapeCase: the test starts a two-player game turned to that
// orientation, reads widget rectangles by object path through Rect and the visible area through
// Screen, and compares them with Inside and Overlap. The rectangles mean something only after
// StartTurned, which brings up the scene and turns it. The two tests at the end use the plain
// fixture without a shape and check button colours and icons.
struct ShapeCase {
  const char* name;
  bool portrait;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ShapeCase; without it a failure would print the struct as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// Shared edges count as inside, so a backdrop exactly as large as the screen still covers it.
// There is no tolerance for rounding.
bool Inside(const UIRect& inner, const UIRect& outer) {
  return inner.xMin >= outer.xMin && inner.xMax <= outer.xMax && inner.yMin >= outer.yMin &&
         inner.yMax <= outer.yMax;
}

// Strict comparisons let neighbours touch: for x ranges 0..10 and 10..20 the check 10 < 10 fails,
// so they do not overlap.
bool Overlap(const UIRect& a, const UIRect& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

std::string Describe(const UIRect& r) {
  return "[" + std::to_string(r.xMin) + ", " + std::to_string(r.yMin) + " .. " + std::to_string(r.xMax) + ", " +
         std::to_string(r.yMax) + "]";
}

class ScreenLayoutTest : public GameScreenTest, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  void StartTurned() {
    StartTwoPlayers();
    // The turn acts on the menu of a running game, so it follows the start; two frames then pass
    // before a test measures anything.
    Run([&] { menu_->SwitchOrient(true, GetParam().portrait); });
    host_->Step(2, kFrame);
  }
  // The widget's rectangle on the interface, shown or not.
  UIRect Rect(const std::string& path) {
    return Run([&] {
      // GameObject::Find fetches the root alone; the rest of the path is walked from its
      // transform, so parts of closed panels can be measured too.
      platform::Transform* t = platform::GameObject::Find("UI Root")->transform().Find(path);
      const auto* widget = t != nullptr ? t->gameObject().GetComponent<platform::UIWidget>() : nullptr;
      return widget != nullptr ? widget->WorldRect() : UIRect{};
    });
  }
  UIRect Screen() {
    return Run([] {
      const platform::UIRoot* root = platform::UIRoot::list().front();
      // The interface has its origin in the middle of the screen: a root 720 wide and 1280 high
      // spans -360..360 by -640..640.
      return UIRect::FromCenter({0.0f, 0.0f}, root->activeWidth(), root->activeHeight());
    });
  }
  void ExpectOnScreenApart(const std::vector<std::string>& paths) {
    const UIRect screen = Screen();
    for (size_t i = 0; i < paths.size(); ++i) {
      EXPECT_TRUE(Inside(Rect(paths[i]), screen)) << paths[i] << " " << Describe(Rect(paths[i])) << " off " << Describe(screen);
      // Starting at i + 1 compares each pair once and no widget with itself: four paths give six
      // comparisons.
      for (size_t j = i + 1; j < paths.size(); ++j) {
        EXPECT_FALSE(Overlap(Rect(paths[i]), Rect(paths[j]))) << paths[i] << " lies over " << paths[j];
      }
    }
  }
};

TEST_P(ScreenLayoutTest, BackdropsCoverTheWholeScreen) {
  StartTurned();
  const UIRect screen = Screen();
  for (const char* path : {"gamePause/gamePause_bg", "panelSettings/panelSettings_bg", "panel_gameOver/panel_gameOver_bg",
                           "panel_screen_ads/panel_screen_ads_bg", "frameFxPanel/frame_won"}) {
    // The screen is the inner rectangle here, so a backdrop may be larger than the screen but not
    // smaller.
    EXPECT_TRUE(Inside(screen, Rect(path))) << path << " " << Describe(Rect(path)) << " leaves part of " << Describe(screen);
  }
}

TEST_P(ScreenLayoutTest, EachPlayersStatsStandApartTheLocalPlayerBelow) {
  StartTurned();
  // Both variants of the stats are measured in either orientation, whichever of them is on show,
  // because Rect does not ask for visibility.
  for (const std::string layout : {"element_PlayerStats", "element_PlayerStats_compact"}) {
    const auto part = [&](int slot, const std::string& path) {
      return "panel_game/" + layout + "_" + std::to_string(slot) + "/" + path;
    };
    const std::string name = "playerstats_root/info_playername", clock = "playerstats_root/set_timer/info_timer";
    ExpectOnScreenApart({part(0, name), part(0, clock), part(0, "element_MoveMax/lbl_MoveMax"), part(1, name),
                         part(1, clock), part(1, "element_MoveMax/lbl_MoveMax")});
    // Slot 0 is the local player and y grows upwards, so the top of the local name has to lie
    // under the bottom of the opponent's clock.
    EXPECT_LT(Rect(part(0, name)).yMax, Rect(part(1, clock)).yMin) << layout;
  }
}

TEST_P(ScreenLayoutTest, TheViewButtonsStayOnScreen) {
  StartTurned();
  ExpectOnScreenApart({"panel_game/button_viewGroup", "panel_game/view_group/button_viewSwitch",
                       "panel_game/view_group/button_viewLock", "panel_game/view_group/button_viewReset"});
}

TEST_P(ScreenLayoutTest, TheGameOverButtonsNeitherOverlapNorLeaveTheScreen) {
  StartTurned();
  Run([&] { chess_->GameResign(false); });
  // The panel does not stand ready right after the resignation, and Shown below would miss buttons
  // that are still to come.
  WaitForGameOverPanel();
  std::vector<std::string> shown;
  for (const char* name :
       {"btn_undo", "btn_undo_compact", "btn_retake", "btn_offerRematch", "btn_saveReplay", "btn_replay", "btn_exit"}) {
    const std::string path = std::string("panel_gameOver/buttons_group/") + name;
    // Hidden buttons are left out, since a variant that is not shown may share its place with the
    // one that is.
    if (Shown(path)) shown.push_back(path);
  }
  EXPECT_EQ(shown.size(), 5u) << "take back, play again, save, replay and menu";
  // Added after the count because it is a rating text and not a button, yet the buttons must keep
  // clear of it as well.
  shown.push_back("panel_gameOver/buttons_group/set_elo_rating/elo_value");
  ExpectOnScreenApart(shown);
}

// The last argument turns the case name into the test's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayoutTest,
                         ::testing::Values(ShapeCase{"Portrait", true}, ShapeCase{"Landscape", false}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST_F(GameScreenTest, AButtonUnderThePointerKeepsItsOwnColour) {
  StartTwoPlayers();
  Run([] {
    const auto* button = platform::GameObject::Find("UI Root/panel_game/button_moveUndo")->GetComponent<platform::UIButton>();
    // With a normal colour of (0.8, 0.6, 0.4) and a factor of 0.9 the hover colour is (0.72, 0.54,
    // 0.36), and all three ratios are 0.9. The channels of the normal colour are divisors and must
    // not be zero.
    const platform::Color normal = button->defaultColor(), hover = button->hover;
    // A shade of the same colour: each channel changes by one factor.
    EXPECT_NEAR(hover.r / normal.r, hover.b / normal.b, 0.01f);
    EXPECT_NEAR(hover.g / normal.g, hover.b / normal.b, 0.01f);
    // Rules out a factor of 1, which would pass both ratio checks with no visible change.
    EXPECT_NE(hover.b, normal.b);
  });
}

// Every button shows something: a caption, or an icon that the icons atlas
// draws as a glyph; the state icons of the view, lock, orientation and replay
// buttons and the rating marks are such icons.
TEST_F(GameScreenTest, EveryButtonShowsACaptionOrAnIconPicture) {
  StartTwoPlayers();
  const std::vector<std::string> faceless = Run([] {
    std::vector<std::string> paths;
    platform::GameObject* ui = platform::GameObject::Find("UI Root");
    for (platform::UIButton* button : ui->GetComponentsInChildren<platform::UIButton>(true)) {
      platform::GameObject& object = button->gameObject();
      // Looks at the button's own switch and not at its parents, so buttons of closed panels are
      // still checked.
      if (!object.activeSelf()) continue;
      bool face = false;
      for (auto* label : object.GetComponentsInChildren<platform::UILabel>(true)) face |= !label->text().empty();
      for (auto* sprite : object.GetComponentsInChildren<platform::UISprite>(true)) {
        // The sprite on the button object itself is its background and does not count as an icon;
        // only sprites on objects below it do.
        face |= sprite->gameObject().transform().parent() != nullptr && &sprite->gameObject() != &object &&
                sprite->HasImage();
      }
      if (!face) paths.push_back(object.name());
    }
    return paths;
  });
  EXPECT_TRUE(faceless.empty()) << ::testing::PrintToString(faceless);

  const struct {
    const char* path;
    const char* sprite;
  } kIcons[] = {
      {"panel_game/button_moveUndo/icon_undo", "gfx_undo"},
      {"panel_game/button_viewGroup/icon_closed", "gfx_menu"},
      {"panel_game/view_group/button_viewSwitch/sprite_viwSwitch_2d", "gfx_view_2d"},
      {"panel_game/view_group/button_viewSwitch/sprite_viwSwitch_3d", "gfx_view_3d"},
      {"panel_game/view_group/button_viewLock/sprite_lockView_Locked", "gfx_view_locked"},
      {"panel_game/view_group/button_viewLock/sprite_lockView_Unlocked", "gfx_view_free"},
      {"panel_game/Game_Panel/PanelRight/Group_popup/btn_Orient/icon_portrait", "gfx_portrait"},
      {"pgn_Player/btn_autoplay/pgnPlayer_icon_play", "gfx_play"},
      {"pgn_Player/btn_autoplay/pgnPlayer_icon_pause", "gfx_pause"},
      {"panel_gameOver/buttons_group/set_elo_rating/elo_fx_green/mark", "gfx_rating_up"},
      {"panel_gameOver/buttons_group/set_elo_rating/elo_fx_red/mark", "gfx_rating_down"},
  };
  for (const auto& icon : kIcons) {
    const auto [name, pictured] = Run([&] {
      platform::Transform* t = platform::GameObject::Find("UI Root")->transform().Find(icon.path);
      const auto* sprite = t != nullptr ? t->gameObject().GetComponent<platform::UISprite>() : nullptr;
      // An icon that is not found comes back as "<missing>" without a picture, so the checks below
      // fail with its path instead of following a null pointer.
      return sprite != nullptr ? std::pair{sprite->spriteName(), sprite->HasImage()}
                               : std::pair{std::string("<missing>"), false};
    });
    EXPECT_EQ(name, icon.sprite) << icon.path;
    EXPECT_TRUE(pictured) << icon.path;
  }
}

}  // namespace
