#pragma once
// The replay list screen of the menus: the saved games in pages of ten, newest
// first; choosing a row starts that game in the replay player.
#include <array>
#include <optional>
#include <vector>

#include "game_screen/hud_widget.h"
#include "types/pgn_replay.h"
#include "menus/menu_controller.h"
#include "platform/core/color.h"
#include "platform/runtime/template.h"
#include "platform/runtime/weak_ref.h"

class MenuManager;

class MenuReplay : public MenuController {
 public:
  platform::WeakRef<MenuManager> menuManager;
  // The row template: `entry_row` builds rows; `entry_pfb` is its hidden copy
  // under the table, which gives the place of the first row.
  platform::Template entry_row;
  Widget entry_pfb;
  Widget root_table;
  int items_count_max = 10;
  int item_height = 30;
  int item_height_offset = 5;
  int slots_count = 0;
  int slot_current = 0;
  std::vector<Widget> table_items;
  // The list read from the file; none without a file.
  std::optional<std::vector<PgnReplay>> replays;
  Widget lbl_slots;
  // Notes shown when the file was damaged: games restored from its backup, or
  // only the games that could be read are listed.
  Widget lbl_restored;
  Widget lbl_damaged;
  // Won, draw, lost.
  std::array<platform::Color, 3> gameover_colors{};

  void OnMenuOpened() override;
  void OnMenuClosed(bool /*forward*/) override {}

  void OnBtnSlotNext();
  void OnBtnSlotprew();
  // The row's name is the index of its game.
  void OnBtnEntry(platform::GameObject& row);

  void GetSlotItems(int page);

 private:
  void ClearRows();
  void FillRow(platform::GameObject& row, const PgnReplay& replay);
  void AddItem(platform::GameObject& row);
};
