// The replay list screen: a page label with previous and next buttons, and a
// table of rows made from a template. A row shows both players (name, city,
// flag, time used, rating change), the date, the game's number, and a band
// coloured by the result; pressing it plays the game back.
#include "app/menu_replay_widgets.h"

#include "app/flags_atlas.h"
#include "app/icons_atlas.h"

#include "app/menu_scene_parts.h"
#include "app/menu_widgets.h"
#include "game_screen/menu_replay.h"
#include "menus/empty_list_note.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "platform/runtime/template.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_sprite.h"

namespace w = menu_widgets;
using platform::Color;
using platform::GameObject;

namespace {

constexpr const char* kRowTemplate = "replay_row";
constexpr int kRowFont = 12;
constexpr float kRowWidth = 680.0f;
constexpr float kFirstRowY = 380.0f;

const Color kWhiteSide{0.92f, 0.90f, 0.85f, 1.0f};
const Color kBlackSide{0.20f, 0.20f, 0.22f, 1.0f};

// One player's half of a row, laid out for a player who had white (left) or
// black (right).
void PlayerHalf(const char* name, GameObject& row, float x, Color background, const char* knight) {
  GameObject& half = w::Node(name, row, {x, 0.0f});
  w::Sprite("BG", half, {0.0f, 0.0f}, {kRowWidth / 2 - 40.0f, 30.0f}, background);
  const Color text = background.r > 0.5f ? kBlackSide : kWhiteSide;
  w::Icon("icon_knight", half, {-150.0f, 0.0f}, knight, 24.0f, text);
  w::PlainText("name", half, {-70.0f, 6.0f}, "", kRowFont).SetColor(text);
  w::PlainText("loc", half, {-70.0f, -7.0f}, "", kRowFont).SetColor(background);
  auto& flag = w::Sprite("flag", half, {10.0f, 0.0f}, {23.0f, 16.0f}, Color::White());
  flag.SetAtlas(kFlagsAtlas);
  w::PlainText("elo_delta", half, {70.0f, 6.0f}, "", kRowFont).SetColor(background);
  w::PlainText("time", half, {70.0f, -7.0f}, "", kRowFont).SetColor(background);
}

GameObject& BuildRow() {
  GameObject& row = GameObject::Create("replay_row");
  // The row's own sprite is its press area.
  auto& background = row.AddComponent<platform::UISprite>();
  background.SetSize(static_cast<int>(kRowWidth), 30);
  background.SetColor(w::kButtonQuiet);
  row.AddComponent<platform::UIButton>();
  w::Sprite("versus_bg", row, {0.0f, 0.0f}, {40.0f, 30.0f}, w::kButton);
  PlayerHalf("p1", row, -kRowWidth / 4 - 10.0f, kWhiteSide, "gfx_knight_white");
  PlayerHalf("p2", row, kRowWidth / 4 + 10.0f, kBlackSide, "gfx_knight_dark");
  w::PlainText("item_num", row, {-kRowWidth / 2 + 20.0f, 8.0f}, "", kRowFont);
  w::PlainText("lbl_timestamp", row, {0.0f, -10.0f}, "", kRowFont - 2);
  return row;
}

}  // namespace

MenuReplay& BuildMenuReplayWidgets(MenuSceneParts& parts, MenuScreen& screen) {
  RegisterFlagsAtlas();
  RegisterIconsAtlas();
  GameObject& panel = screen.gameObject();
  MenuReplay& menu = panel.AddComponent<MenuReplay>();
  menu.menuManager = parts.manager;
  menu.gameover_colors = {Color{0.60f, 0.80f, 0.00f, 1.0f}, Color{0.55f, 0.55f, 0.55f, 1.0f},
                          Color{0.64f, 0.16f, 0.00f, 1.0f}};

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
    GameObject& label = w::Text(word_id, panel, {0.0f, -40.0f}, w::kTextFont).gameObject();
    label.SetActive(false);
    return Widget(label);
  };
  menu.lbl_restored = note("replays_restored");
  menu.lbl_damaged = note("replays_damaged");

  parts.manager.menuReplay = menu;
  return menu;
}
