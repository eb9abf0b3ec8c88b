/*
 * Keeps the lobby's players in a pool and shows a window of that pool in a fixed set of rows. Row
 * i stands for position entrys_scroll_offset + i, where position 0 is the local player and
 * position q is players_pool[q - 1]. Joins and leaves change the pool, the scroll bar changes the
 * offset, and ShowRow redraws a row at once, while Update fills rows that are free. row_position_
 * holds the position each row shows, or -1, and runs parallel to entry_slots. Awake has to come
 * first, as it builds the rows and hooks up the bar.
 */
#include "online/scroll_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "online/m_item_player_entry.h"
#include "online/net_connector.h"
#include "protocol/online_call.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_scroll_bar.h"
#include "platform/ui/ui_sprite.h"
#include "session/session_manager.h"

namespace {

constexpr platform::Color kOwnRowBackground{0.5f, 0.5f, 0.5f, 0.5f};

}  // namespace

// Rows go down from y 692 in steps of 210, so row 1 sits at 482 and row 7 at -778. A row that
// cannot be made or lacks its entry component is left out, so entry_slots may be shorter than
// kViewEntrys and loops must go by its size.
void ScrollManager::Awake() {
  platform::GameObject* root = pEntrysListRoot.get();
  if (pfb_playerEntry && root != nullptr) {
    for (int i = 0; i < kViewEntrys; ++i) {
      platform::GameObject* row = platform::Instantiate(pfb_playerEntry, &root->transform());
      if (row == nullptr) continue;
      row->SetName("row" + std::to_string(i));
      row->SetActive(true);
      row->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
      row->transform().SetLocalPosition({0.0f, kEntryTopPos - kEntryOffset * static_cast<float>(i), 0.0f});
      mItem_PlayerEntry* entry = row->GetComponent<mItem_PlayerEntry>();
      if (entry == nullptr) continue;
      entry->Init(sys.get(), false, false);
      entry_slots.emplace_back(*entry);
    }
  }
  // Has to precede SetSliderSize and ScrollPlist, because ShowRow writes into this vector by row
  // index.
  row_position_.assign(entry_slots.size(), -1);
  if (platform::UIScrollBar* bar = slider_pEntrysList.get()) {
    bar->SetValue(0.0f);
    // The sizing_ test ignores changes the bar reports while SetSliderSize is still setting it up.
    bar->AddOnChange([this] {
      if (!sizing_) ScrollPlist();
    });
  }
  // SetSliderSize redraws only when the offset has changed, so the first drawing needs its own
  // ScrollPlist call.
  SetSliderSize();
  ScrollPlist();
}

// Fills every row that has become free with the player at its position.
void ScrollManager::Update() {
  if (!fill_rows) return;
  for (size_t i = 0; i < entry_slots.size(); ++i) {
    mItem_PlayerEntry* entry = entry_slots[i].get();
    // A row that is not empty yet, such as one still fading, is passed over and tried again on a
    // later call.
    if (entry == nullptr || !entry->IsEmpty()) continue;
    const int q = entrys_scroll_offset + static_cast<int>(i);
    if (q == 0) {
      if (player_local_entry) {
        ShowLocal(*entry);
        row_position_[i] = 0;
      }
      continue;
    }
    // With offset 0 and two players in the pool, rows 1 and 2 take indices 0 and 1, and row 3 asks
    // for index 2 and stays free.
    if (q - 1 >= static_cast<int>(players_pool.size())) continue;
    PlayerEntry& element = players_pool[static_cast<size_t>(q - 1)];
    element.target_slot = q;
    entry->AddPlayer(element.player_data, false);
    row_position_[i] = q;
  }
}

// Only stores the record; it appears when Update finds the row at position 0 free or ShowRow
// redraws it.
void ScrollManager::AddLocalPlayerEntry(const PlayerData& p_data) { player_local_entry = p_data; }

// Needs player_local_entry to be set; both callers test it first.
void ScrollManager::ShowLocal(mItem_PlayerEntry& entry) {
  entry.AddPlayer(*player_local_entry, true);
  if (platform::UIButton* b = entry.btn.get()) b->SetPressAreaEnabled(false);
  if (platform::UISprite* bg = entry.BG.get()) bg->SetColor(kOwnRowBackground);
  entry.bg_color_mem = kOwnRowBackground;
}

void ScrollManager::LobbyEntryAddSource(const std::string& name_raw, NetType n_type) {
  const std::optional<std::string> uniq = NetConnector::NameToUniq(name_raw);
  if (!uniq || uniq->empty() || *uniq == SessionManager::GetPlayerUniq()) return;
  // The game server's peer is present in the lobby but is no one to play.
  if (name_raw == online::ServerRecord()) return;
  std::optional<PlayerData> parsed = NetConnector::NameToPlayerData(name_raw, n_type);
  if (PlayerEntry* known = FindEntry(*uniq)) {
    // A re-joining player's record replaces the stored one; both sources are kept.
    const bool tnet = known->player_data.source_tnet || n_type != NetType::Photon;
    const bool photon = known->player_data.source_photon || n_type != NetType::Tnet;
    // The two source flags are worked out before this assignment because it overwrites them. If
    // the new record cannot be parsed or holds the reserved name, the old data stays and only the
    // flags change.
    if (parsed && parsed->name.find(kReservedName) == std::string::npos) known->player_data = *parsed;
    known->player_data.source_tnet = tnet;
    known->player_data.source_photon = photon;
    for (size_t i = 0; i < entry_slots.size(); ++i) {
      mItem_PlayerEntry* entry = entry_slots[i].get();
      // A row is refreshed only while it really shows this player. A fading row has position -1
      // and so is left alone.
      if (entry != nullptr && row_position_[i] == known->target_slot && known->target_slot > 0 &&
          entry->player_data && entry->player_data->id_uniq == *uniq) {
        entry->player_data = known->player_data;
        entry->UpdateStats();
      }
    }
    return;
  }
  if (!parsed || parsed->name.find(kReservedName) != std::string::npos) return;
  if (n_type == NetType::All) parsed->source_tnet = parsed->source_photon = true;
  EntryAddToBuffer(*parsed);
}

void ScrollManager::ClearSource(PlayerEntry& entry, NetType n_type) {
  if (n_type == NetType::Photon) entry.player_data.source_photon = false;
  if (n_type == NetType::Tnet) entry.player_data.source_tnet = false;
}

// A player leaves the pool once neither transport reports it: one present on both who drops off
// Photon stays listed through Tnet.
void ScrollManager::LobbyEntryRemoveSource(const std::string& name_raw, NetType n_type) {
  const std::optional<std::string> uniq = NetConnector::NameToUniq(name_raw);
  if (!uniq) return;
  PlayerEntry* entry = FindEntry(*uniq);
  if (entry == nullptr) return;
  ClearSource(*entry, n_type);
  if (!entry->player_data.source_tnet && !entry->player_data.source_photon) EntryRemoveFromBuffer(*uniq);
}

void ScrollManager::LobbyEntryRemoveSourceList(NetType n_type) {
  // The ids are gathered first, since removing an entry inside the loop would invalidate its
  // iterators.
  std::vector<std::string> gone;
  for (PlayerEntry& entry : players_pool) {
    ClearSource(entry, n_type);
    if (!entry.player_data.source_tnet && !entry.player_data.source_photon) gone.push_back(entry.player_data.id_uniq);
  }
  for (const std::string& uniq : gone) EntryRemoveFromBuffer(uniq);
}

void ScrollManager::EntryAddToBuffer(const PlayerData& p_data) {
  std::erase_if(players_pool, [&](const PlayerEntry& e) { return e.player_data.id_uniq == p_data.id_uniq; });
  players_pool.push_back({-1, p_data});
  SetSliderSize();
}

// The leaving player's row fades out; the rows after it close up at once and the
// freed row takes whoever now stands at its position once its fade has ended.
void ScrollManager::EntryRemoveFromBuffer(const std::string& uniq) {
  const auto it = std::find_if(players_pool.begin(), players_pool.end(),
                               [&](const PlayerEntry& e) { return e.player_data.id_uniq == uniq; });
  if (it == players_pool.end()) return;
  const int position = static_cast<int>(it - players_pool.begin()) + 1;
  players_pool.erase(it);
  // Stored positions must follow the shift, as LobbyEntryAddSource compares them with
  // row_position_ to find a player's row.
  for (size_t k = 0; k < players_pool.size(); ++k) {
    if (players_pool[k].target_slot != -1) players_pool[k].target_slot = static_cast<int>(k) + 1;
  }
  for (size_t i = 0; i < entry_slots.size(); ++i) {
    mItem_PlayerEntry* entry = entry_slots[i].get();
    const int q = entrys_scroll_offset + static_cast<int>(i);
    if (entry == nullptr || q < position) continue;
    // If position 3 leaves at offset 0, row 2 fades and rows 3 to 7 are redrawn at once. If the
    // leaver stood above the window, every row is redrawn.
    if (q == position) {
      entry->RemovePlayer(false);
      row_position_[i] = -1;
    } else {
      ShowRow(static_cast<int>(i));
    }
  }
  SetSliderSize();
}

// Ten players and the local one make 11 positions, so the range is 3; with seven players or fewer
// it is 0.
int ScrollManager::ScrollRange() const {
  return std::max(0, static_cast<int>(players_pool.size()) + 1 - kViewEntrys);
}

// With a range of 3, a bar value of 0.4 gives 1.2 and offset 1, and 0.5 gives 1.5 and offset 2.
// Without a bar the list stays at the top.
int ScrollManager::OffsetFromBar() const {
  const platform::UIScrollBar* bar = slider_pEntrysList.get();
  const int range = ScrollRange();
  if (bar == nullptr || range == 0) return 0;
  return std::clamp(static_cast<int>(std::lround(bar->value() * static_cast<float>(range))), 0, range);
}

void ScrollManager::SetSliderSize() {
  const int shown = static_cast<int>(players_pool.size()) + 1;
  slider_size = std::min(1.0f, static_cast<float>(kViewEntrys) / static_cast<float>(shown));
  if (platform::UIScrollBar* bar = slider_pEntrysList.get()) {
    sizing_ = true;
    const int range = ScrollRange();
    // A range of 3 has the four offsets 0 to 3, hence one step more than the range.
    bar->SetNumberOfSteps(range > 0 ? range + 1 : 0);
    bar->SetBarSize(slider_size);
    sizing_ = false;
  }
  // A pool that grew or shrank can turn the same bar value into another offset, and then all rows
  // must be redrawn.
  if (OffsetFromBar() != entrys_scroll_offset) ScrollPlist();
}

void ScrollManager::ScrollPlist() {
  entrys_scroll_offset = OffsetFromBar();
  for (size_t i = 0; i < entry_slots.size(); ++i) ShowRow(static_cast<int>(i));
}

// Empties the row before anything else, so a position past the end of the pool, or fill_rows being
// false, leaves it blank with position -1.
void ScrollManager::ShowRow(int row) {
  mItem_PlayerEntry* entry = entry_slots[static_cast<size_t>(row)].get();
  if (entry == nullptr) return;
  entry->RemovePlayer(true);
  row_position_[static_cast<size_t>(row)] = -1;
  if (!fill_rows) return;
  const int q = entrys_scroll_offset + row;
  if (q == 0) {
    if (!player_local_entry) return;
    ShowLocal(*entry);
  } else if (q - 1 < static_cast<int>(players_pool.size())) {
    PlayerEntry& element = players_pool[static_cast<size_t>(q - 1)];
    element.target_slot = q;
    entry->AddPlayer(element.player_data, true);
  } else {
    return;
  }
  row_position_[static_cast<size_t>(row)] = q;
}

// Does nothing if the local player is one of the two. Otherwise it marks the rows now showing
// either player, skipping the local row and free rows.
void ScrollManager::SetEntryBusy(const std::string& uniq1, const std::string& uniq2, bool state) {
  const std::string own = SessionManager::GetPlayerUniq();
  if (uniq1 == own || uniq2 == own) return;
  for (size_t i = 0; i < entry_slots.size(); ++i) {
    mItem_PlayerEntry* entry = entry_slots[i].get();
    if (entry == nullptr || row_position_[i] <= 0 || entry->IsEmpty() || entry->empty || !entry->player_data) continue;
    const std::string& uniq = entry->player_data->id_uniq;
    if (uniq == uniq1 || uniq == uniq2) entry->SetBuisyState(state);
  }
}

// The pointer goes into players_pool, so it must not be used after an entry is added or erased.
ScrollManager::PlayerEntry* ScrollManager::FindEntry(const std::string& uniq) {
  for (PlayerEntry& e : players_pool) {
    if (e.player_data.id_uniq == uniq) return &e;
  }
  return nullptr;
}

// Matches part of a name and returns the earliest arrival that fits; an empty name fits the first
// entry.
ScrollManager::PlayerEntry* ScrollManager::FindEntryByName(const std::string& name) {
  for (PlayerEntry& e : players_pool) {
    if (e.player_data.name.find(name) != std::string::npos) return &e;
  }
  return nullptr;
}

// Empties the rows but keeps the pool, so Update fills them again unless fill_rows is false.
void ScrollManager::LobbyEntrysClear() {
  for (size_t i = 0; i < entry_slots.size(); ++i) {
    if (mItem_PlayerEntry* entry = entry_slots[i].get()) entry->RemovePlayer(true);
    row_position_[i] = -1;
  }
}
