// The replay list screen: a page label with previous and next buttons, and a
// table of rows made from a template. A row shows both players (name, city,
// flag, time used, rating change), the date, the game's number, and a band
// coloured by the result; pressing it plays the game back.
#include "app/menu_replay_widgets.h"

#include "app/flags_atlas.h"
#include "app/icons_atlas.h"

#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "game_screen/menu_replay.h"
#include "menus/empty_list_note.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "platform/runtime/template.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_sprite.h"

namespace w = widgets;
using platform::Color;
using platform::GameObject;

namespace {

constexpr const char* kRowTemplate = "replay_row";
// A row: the player's half, the middle with the game's number and date on the
// band coloured by the result, the opponent's half; three lines of text each
// readable at the least size on a landscape screen.
constexpr int kRowFont = 26;
// The menus are shown in landscape, where the interface is about 2270 units wide.
constexpr float kRowWidth = 1200.0f;
constexpr float kRowHeight = 84.0f;
constexpr float kRowGap = 4.0f;
constexpr float kMiddleWidth = 360.0f;
constexpr float kHalfWidth = (kRowWidth - kMiddleWidth) / 2.0f;
constexpr float kLine = 28.0f;
// Below the page buttons and the note on a damaged file.
constexpr float kFirstRowY = 340.0f;

platform::UILabel& RowText(const char* name, GameObject& parent, platform::Vector2 at, float width, Color colour,
                           platform::UIAlignment alignment = platform::UIAlignment::Left) {
  platform::UILabel& label = w::PlainText(name, parent, at, "", kRowFont);
  label.SetSize(static_cast<int>(width), static_cast<int>(kLine));
  label.SetColor(colour);
  label.SetEffectStyle(platform::UILabelEffect::None);
  label.SetAlignment(alignment);
  label.SetDepth(2);
  return label;
}

// One player's half of a row, laid out for a player who had white (left) or
// black (right); its texts take the other half's background colour, so they
// read on their own (the screen swaps both when the player had black). The
// name, whose colour the screen keeps, stands on a dark strip of its own.
void PlayerHalf(const char* name, GameObject& row, float x, Color background, Color text, const char* knight) {
  GameObject& half = w::Node(name, row, {x, 0.0f});
  w::Sprite("BG", half, {0.0f, 0.0f}, {kHalfWidth, kRowHeight}, background).SetDepth(1);
  const float left = -kHalfWidth / 2.0f + 8.0f;
  w::Sprite("name_bg", half, {0.0f, kLine}, {kHalfWidth - 8.0f, kLine}, w::kBackground).SetDepth(2);
  w::Icon("icon_knight", half, {left + 10.0f, kLine}, knight, 22.0f, w::kText).SetDepth(3);
  RowText("name", half, {left + 30.0f + (kHalfWidth - 46.0f) / 2.0f, kLine}, kHalfWidth - 46.0f, w::kText)
      .SetDepth(3);
  auto& flag = w::Sprite("flag", half, {left + 12.0f, 0.0f}, {23.0f, 16.0f}, Color::White());
  flag.SetAtlas(kFlagsAtlas);
  flag.SetDepth(2);
  RowText("loc", half, {left + 30.0f + (kHalfWidth - 46.0f) / 2.0f, 0.0f}, kHalfWidth - 46.0f, text);
  RowText("time", half, {left + 65.0f, -kLine}, 130.0f, text);
  RowText("elo_delta", half, {kHalfWidth / 2.0f - 48.0f, -kLine}, 80.0f, text, platform::UIAlignment::Right);
}

GameObject& BuildRow() {
  GameObject& row = GameObject::Create("replay_row");
  // The row's own sprite is its press area.
  auto& background = row.AddComponent<platform::UISprite>();
  background.SetSize(static_cast<int>(kRowWidth), static_cast<int>(kRowHeight));
  background.SetColor(w::kButtonQuiet);
  row.AddComponent<platform::UIButton>();
  w::Sprite("versus_bg", row, {0.0f, 0.0f}, {kMiddleWidth, kRowHeight}, w::kButton).SetDepth(1);
  const float half_x = kMiddleWidth / 2.0f + kHalfWidth / 2.0f;
  PlayerHalf("p1", row, -half_x, w::kWhiteSide, w::kBlackSide, "gfx_knight_white");
  PlayerHalf("p2", row, half_x, w::kBlackSide, w::kWhiteSide, "gfx_knight_dark");
  RowText("item_num", row, {0.0f, kLine}, kMiddleWidth - 16.0f, w::kText, platform::UIAlignment::Center);
  RowText("lbl_timestamp", row, {0.0f, -kLine / 2.0f}, kMiddleWidth - 16.0f, w::kText, platform::UIAlignment::Center);
  return row;
}

}  // namespace

MenuReplay& BuildMenuReplayWidgets(MenuSceneParts& parts, MenuScreen& screen) {
  RegisterFlagsAtlas();
  RegisterIconsAtlas();
  GameObject& panel = screen.gameObject();
  MenuReplay& menu = panel.AddComponent<MenuReplay>();
  menu.menuManager = parts.manager;
  // Won, draw, lost: deep enough for the light number and date on them.
  menu.gameover_colors = {Color{0.15f, 0.45f, 0.15f, 1.0f}, Color{0.35f, 0.35f, 0.38f, 1.0f},
                          Color{0.55f, 0.12f, 0.08f, 1.0f}};
  menu.item_height = static_cast<int>(kRowHeight);
  menu.item_height_offset = static_cast<int>(kRowGap);

  menu.lbl_slots = w::PlainText("lbl_slots", panel, {0.0f, 450.0f}, "---", w::kTextFont).gameObject();
  w::IconButton("button_slot_prev", panel, {-200.0f, 450.0f}, "gfx_arrow_back", [&menu] { menu.OnBtnSlotprew(); },
                {120.0f, 64.0f}, w::kButtonQuiet);
  w::IconButton("button_slot_next", panel, {200.0f, 450.0f}, "gfx_arrow_next", [&menu] { menu.OnBtnSlotNext(); },
                {120.0f, 64.0f}, w::kButtonQuiet);

  GameObject& table = w::Node("root_table", panel, {0.0f, 0.0f});
  menu.root_table = table;
  menu.entry_row = platform::Template::Register(kRowTemplate, []() -> GameObject& { return BuildRow(); });
  GameObject* hidden = platform::Instantiate(menu.entry_row, &table.transform());
  hidden->SetName("entry_pfb");
  hidden->transform().SetLocalPosition(platform::Vector3{0.0f, kFirstRowY, 0.0f});
  hidden->SetActive(false);
  menu.entry_pfb = *hidden;

  auto& empty_note = panel.AddComponent<EmptyListNote>();
  empty_note.list = table;
  empty_note.note = w::Text("replays_none", panel, {0.0f, 200.0f}, w::kTextFont).gameObject();

  // Shown by the list when the file was damaged.
  const auto note = [&panel](const char* word_id) {
    GameObject& label = w::Text(word_id, panel, {0.0f, 400.0f}, kRowFont).gameObject();
    label.SetActive(false);
    return Widget(label);
  };
  menu.lbl_restored = note("replays_restored");
  menu.lbl_damaged = note("replays_damaged");

  parts.manager.menuReplay = menu;
  return menu;
}
