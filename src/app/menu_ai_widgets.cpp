// The computer-opponent screen: local engine by level or the server's engine by
// rating, each with its slider box, and the notice shown while the rating engine
// cannot be chosen.
#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "menus/menu_ai.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"

using platform::GameObject;
namespace w = widgets;

namespace {

// Both engine toggles are built with this one group number, which makes them a single choice:
// picking one releases the other.
constexpr int kModeGroup = 5;
// Level 0 counts as a step of its own, so the slider needs one step more than the highest level; a
// maximum of 9 would give 10 steps.
constexpr int kLevelSteps = MenuAI::kLevelMax + 1;

}  // namespace

void BuildComputerScreen(MenuSceneParts& parts) {
  MenuScreen& screen = AddScreen(parts, MenuName::AIMenue, "AIMenu", "ai_title", {.forward_word = "play"});
  GameObject& panel = screen.gameObject();
  MenuAI& menu = panel.AddComponent<MenuAI>();

  for (int i = 0; i < 2; ++i) {
    platform::UIToggle& mode = w::Toggle(i == 0 ? "opt_aiMode_local" : "opt_aiMode_online", panel,
                                         {i == 0 ? -125.0f : 125.0f, 380.0f}, i == 0 ? "ai_mode_local" : "ai_mode_server",
                                         kModeGroup, [&menu] { menu.OnSwitch_AI(); }, {240.0f, 80.0f});
    // Slot 0 is the local engine and slot 1 the server's, following the loop index. The sprite
    // lookup after the loop relies on slot 1.
    menu.opt_aiMode[static_cast<size_t>(i)] = mode;
  }
  menu.opt_aiMode_online_sprite = menu.opt_aiMode[1]->gameObject().GetComponent<platform::UISprite>();

  GameObject& level_box = w::Node("optBox_ai_default", panel, {0.0f, 150.0f});
  w::Text("ai_level", level_box, {0.0f, 110.0f}, w::kTextFont);
  menu.lable_opt_ai_default = w::PlainText("lable_opt_ai_default", level_box, {0.0f, 50.0f}, "", w::kTitleFont);
  menu.opt_ai_default = w::Slider("opt_ai_default", level_box, {0.0f, -40.0f}, kLevelSteps);
  menu.optBox_ai_default = level_box;

  GameObject& rating_box = w::Node("optBox_ai_online", panel, {0.0f, 150.0f});
  w::Text("ai_rating", rating_box, {0.0f, 110.0f}, w::kTextFont);
  menu.lable_opt_opt_ai_online = w::PlainText("lable_opt_opt_ai_online", rating_box, {0.0f, 50.0f}, "", w::kTitleFont);
  menu.opt_ai_online = w::Slider("opt_ai_online", rating_box, {0.0f, -40.0f}, 0, 420.0f);
  w::Button("button_eloMinus10", rating_box, {-150.0f, -140.0f}, "", [&menu] { menu.OnButton_eloMinus10(); },
            {120.0f, 80.0f});
  // The caption is a sibling of the button rather than its child, so the two positions must be
  // changed together. The button gets an empty word because "-10" needs no translation.
  w::PlainText("minus", rating_box, {-150.0f, -140.0f}, "-10", w::kButtonFont);
  w::Button("button_eloPlus10", rating_box, {150.0f, -140.0f}, "", [&menu] { menu.OnButton_eloPlus10(); },
            {120.0f, 80.0f});
  w::PlainText("plus", rating_box, {150.0f, -140.0f}, "+10", w::kButtonFont);
  // Both boxes stand at the same spot (0, 150), so only one may show at a time; the screen starts
  // with the level box.
  rating_box.SetActive(false);
  menu.optBox_ai_online = rating_box;

  // Placed outside the rating box, so hiding that box does not hide the notice.
  GameObject& pending = w::Node("optBox_ai_online_pending", panel, {0.0f, -260.0f});
  w::Text("ai_rating_pending", pending, {}, 28).SetSize(640, 80);
  menu.optBox_ai_online_pending = pending;
  parts.manager.menuAi = menu;
}
