#pragma once
// The pool of players present in the lobby, shown in eight rows with a scroll
// bar. Position 0 is always the local player's own row (grey, no button); the
// other players hold the positions 1..n in arrival order and close up when one
// leaves, so every player is reachable by scrolling.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/template.h"
#include "platform/runtime/weak_ref.h"
#include "types/net_types.h"
#include "types/player_data.h"

class mItem_PlayerEntry;

namespace platform {
class GameObject;
class Transform;
class UIScrollBar;
}  // namespace platform

class ScrollManager : public platform::Component {
 public:
  struct PlayerEntry {
    int target_slot = -1;  // the position shown, -1 while no row has shown it
    PlayerData player_data;
  };

  static constexpr int kViewEntrys = 8;
  static constexpr float kEntryTopPos = 692.0f;
  static constexpr float kEntryOffset = 210.0f;
  // Players whose name holds the maker's reserved name (the server peer) are never listed.
  static constexpr const char* kReservedName = "ZEPHYRLOOM";

  void Awake() override;
  void Update() override;

  void AddLocalPlayerEntry(const PlayerData& p_data);
  void LobbyEntryAddSource(const std::string& name_raw, NetType n_type);
  void LobbyEntryRemoveSource(const std::string& name_raw, NetType n_type);
  void LobbyEntryRemoveSourceList(NetType n_type);
  void SetSliderSize();
  void ScrollPlist();
  void SetEntryBusy(const std::string& uniq1, const std::string& uniq2, bool state);
  PlayerEntry* FindEntry(const std::string& uniq);
  PlayerEntry* FindEntryByName(const std::string& name);
  bool IsAnyEntrys() const { return !players_pool.empty(); }
  void LobbyEntrysClear();
  // The positions 1..n past the local row the scroll bar can bring into row 0.
  int ScrollRange() const;

  std::vector<PlayerEntry> players_pool;
  std::optional<PlayerData> player_local_entry;
  std::vector<platform::WeakRef<mItem_PlayerEntry>> entry_slots;
  int entrys_scroll_offset = 0;
  float slider_size = 1.0f;
  // While false (no lobby connection) empty rows are not filled.
  bool fill_rows = true;

  // Builds one row; the rows are made from it when the list first wakes.
  platform::Template pfb_playerEntry;
  platform::WeakRef<mItem_PlayerEntry> pfb_playerEntry_tx;
  platform::WeakRef<mItem_PlayerEntry> pfb_playerEntry_rx;
  platform::WeakRef<platform::GameObject> sys;
  platform::WeakRef<platform::GameObject> pEntrysListRoot;
  platform::WeakRef<platform::UIScrollBar> slider_pEntrysList;

 private:
  void EntryAddToBuffer(const PlayerData& p_data);
  void EntryRemoveFromBuffer(const std::string& uniq);
  // Shows position o + row in the row at once (or empties it).
  void ShowRow(int row);
  void ShowLocal(mItem_PlayerEntry& entry);
  void ClearSource(PlayerEntry& entry, NetType n_type);
  int OffsetFromBar() const;

  std::vector<int> row_position_;
  bool sizing_ = false;
};
