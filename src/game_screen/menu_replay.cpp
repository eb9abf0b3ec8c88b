/*
 * Fills a paged table with saved games and hands the chosen one to the replay player. Opening the
 * menu reads the list into `replays`, counts the pages and builds the first one; the page buttons
 * move `slot_current` and rebuild the rows from the list in memory, without reading the file
 * again. A row carries its game's index as its object name, and that name links filling, numbering
 * and choosing. While `replays` is empty, the page buttons do nothing and a row press is refused.
 */
#include "game_screen/menu_replay.h"

#include <cctype>
#include <charconv>
#include <string>

#include "game_screen/replay_manager.h"
#include "game_screen/replay_row_text.h"
#include "menus/menu_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_button.h"
#include "session/session_manager.h"

namespace {

// The path is relative to the row. A part the template lacks gives an empty Widget, which the hud
// calls skip, so a simpler row template still works.
Widget Child(platform::GameObject& row, const char* path) {
  platform::Transform* t = row.transform().Find(path);
  return t != nullptr ? Widget(t->gameObject()) : Widget();
}

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Maps the sign of the outcome to the order of `gameover_colors`: 1 gives 0, 0 gives 1 and -1
// gives 2.
int ColourIndexOf(float outcome) { return outcome > 0.0f ? 0 : (outcome < 0.0f ? 2 : 1); }

}  // namespace

void MenuReplay::OnMenuOpened() {
  hud::Show(entry_pfb, false);
  ClearRows();
  // Cleared before the read, so that the early return below leaves no games of an earlier opening
  // to page through.
  replays.reset();
  ReplayManager* manager = ReplayManager::instance();
  replay_file::ReadResult file = manager != nullptr ? manager->DeserializeFromXML() : replay_file::ReadResult{};
  hud::Show(lbl_restored, file.from_backup);
  hud::Show(lbl_damaged, file.damaged && !file.from_backup);
  // No file and an empty list show no games.
  if (file.status != replay_file::ReadResult::Status::kRead || file.replays.empty()) {
    hud::SetText(lbl_slots, "---");
    return;
  }
  replays = std::move(file.replays);
  const int games = static_cast<int>(replays->size());
  // Rounds up, so a part-filled last page counts: 23 games at 10 a page give (23 + 9) / 10 = 3
  // pages.
  slots_count = (games + items_count_max - 1) / items_count_max;
  slot_current = 0;
  GetSlotItems(slot_current);
}

void MenuReplay::ClearRows() {
  if (platform::GameObject* table = root_table.get()) {
    for (platform::Transform* child : table->transform().children()) {
      // `entry_pfb` also lives under the table and must survive, since AddItem() takes the first
      // row's place from it.
      if (&child->gameObject() != entry_pfb.get()) platform::World::Current().Destroy(child->gameObject());
    }
  }
  table_items.clear();
}

void MenuReplay::GetSlotItems(int page) {
  // `slot_current` counts from 0 and the label from 1, so the first of three pages reads "1/3".
  hud::SetText(lbl_slots, std::to_string(slot_current + 1) + "/" + std::to_string(slots_count));
  ClearRows();
  if (!replays || !entry_row) return;
  platform::GameObject* table = root_table.get();
  const int games = static_cast<int>(replays->size());
  // AddItem() grows `table_items`, so its size counts the rows placed on this page. Page 2 of 23
  // games starts at index 20 and stops after 22, at the end of the list; page 0 stops after ten
  // rows.
  for (int index = page * items_count_max; index < games && static_cast<int>(table_items.size()) < items_count_max;
       ++index) {
    platform::GameObject* row = platform::Instantiate(entry_row, table != nullptr ? &table->transform() : nullptr);
    if (row == nullptr) return;
    // The name must be set before FillRow(), which parses it for the row number; OnBtnEntry()
    // later parses it to find the game.
    row->SetName(std::to_string(index));
    row->SetActive(true);
    FillRow(*row, (*replays)[index]);
    AddItem(*row);
  }
}

void MenuReplay::FillRow(platform::GameObject& row, const PgnReplay& replay) {
  const auto [p1_elo, p2_elo] = replay_row::EloTexts(replay.game_outcome, replay.elo_delta);
  hud::SetText(Child(row, "p1/elo_delta"), p1_elo);
  hud::SetText(Child(row, "p2/elo_delta"), p2_elo);
  // The player's name, city and flag are those of the current profile.
  hud::SetText(Child(row, "p1/name"), SessionManager::GetPlayerName(false));
  hud::SetText(Child(row, "p1/loc"), SessionManager::GetLocCity());
  hud::SetSprite(Child(row, "p1/flag"), Lower(SessionManager::GetFlagCode(false)));
  hud::SetText(Child(row, "p2/name"), replay.p2_name);
  hud::SetText(Child(row, "p2/loc"), replay.p2_loc);
  hud::SetSprite(Child(row, "p2/flag"), Lower(replay.p2_flag));
  hud::SetText(Child(row, "p1/time"), replay_row::DurationText(replay.p1_time));
  hud::SetText(Child(row, "p2/time"), replay_row::DurationText(replay.p2_time));

  if (replay.player_side != 1) {
    // The template is laid out for a player who had white.
    const Widget bg1 = Child(row, "p1/BG");
    const Widget bg2 = Child(row, "p2/BG");
    // Both colours are read before either is written; otherwise the second panel would get its own
    // colour back.
    const platform::Color colour1 = hud::GetColor(bg1);
    const platform::Color colour2 = hud::GetColor(bg2);
    hud::SetColor(bg1, colour2);
    hud::SetColor(bg2, colour1);
    for (const char* label : {"p1/loc", "p1/elo_delta", "p1/time"}) hud::SetColor(Child(row, label), colour1);
    for (const char* label : {"p2/loc", "p2/elo_delta", "p2/time"}) hud::SetColor(Child(row, label), colour2);
    hud::SetSprite(Child(row, "p1/icon_knight"), "gfx_knight_dark");
    hud::SetSprite(Child(row, "p2/icon_knight"), "gfx_knight_white");
  }
  hud::SetText(Child(row, "lbl_timestamp"), replay_row::DateText(replay.timestamp));
  // std::stoi throws on a name that is not a number, so this relies on GetSlotItems() having named
  // the row. Row "4" shows "#5".
  hud::SetText(Child(row, "item_num"), "#" + std::to_string(std::stoi(row.name()) + 1));
  hud::SetColor(Child(row, "versus_bg"), gameover_colors[ColourIndexOf(replay.game_outcome)]);
}

void MenuReplay::AddItem(platform::GameObject& row) {
  platform::Transform& t = row.transform();
  if (platform::GameObject* table = root_table.get()) t.SetParent(&table->transform(), false);
  t.SetLocalScale(platform::Vector3{1.0f, 1.0f, 1.0f});
  platform::Vector3 place = entry_pfb ? entry_pfb->transform().localPosition() : platform::Vector3{};
  // The row is not yet in `table_items`, so the size is its zero-based place on the page. With a
  // height of 30 and a gap of 5, the third row stands (30 + 5) * 2 = 70 units below the first.
  place.y -= static_cast<float>((item_height + item_height_offset) * static_cast<int>(table_items.size()));
  t.SetLocalPosition(place);
  if (auto* button = row.GetComponent<platform::UIButton>()) {
    // The handler holds a weak reference to the row, so it does not keep a row alive after a page
    // change, and does nothing once the row is gone.
    Widget self(row);
    button->AddOnClick([this, self] {
      if (platform::GameObject* r = self.get()) OnBtnEntry(*r);
    });
  }
  table_items.emplace_back(row);
}

void MenuReplay::OnBtnSlotNext() {
  if (!replays) return;
  // Wraps around: with three pages, the page after 2 is 0.
  slot_current = slot_current + 1 >= slots_count ? 0 : slot_current + 1;
  GetSlotItems(slot_current);
}

void MenuReplay::OnBtnSlotprew() {
  if (!replays) return;
  // Wraps the other way: with three pages, the page before 0 is 2.
  slot_current = slot_current - 1 < 0 ? slots_count - 1 : slot_current - 1;
  GetSlotItems(slot_current);
}

void MenuReplay::OnBtnEntry(platform::GameObject& row) {
  int index = -1;
  const std::string& name = row.name();
  // A full match needs `end` at the end of the name: "12x" parses as 12 but stops at the "x" and
  // is refused below. With no digits at all, `index` keeps its -1.
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
  // A row name that is not the index of a listed game chooses nothing.
  if (!replays || error != std::errc() || end != name.data() + name.size() || index < 0 ||
      index >= static_cast<int>(replays->size())) {
    platform::Log::Error("MenuReplay: row '" + name + "' names no saved game");
    return;
  }
  // PlayMenuManager::Awake() looks for this game when the mode is PGNPLAYER, and leaves the scene
  // again if none is set.
  ReplayManager::S().pgnReplay_loaded = (*replays)[index];
  if (MenuManager* menus = menuManager.get()) {
    // These fields are set before CloseMenu(), so they already hold the choice while the menu
    // closes.
    menus->button_action_next = true;
    menus->terminate_user_input = true;
    menus->target_menu = MenuName::NONE;
    menus->CloseMenu(MenuName::MenuReplay);
  }
  SessionManager::SetLogScreen("OnReplaySelected");
}
