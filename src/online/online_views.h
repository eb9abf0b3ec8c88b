#pragma once
// What the online controller needs of the lobby and matching screens. The screens
// implement these and register themselves with the controller when they open;
// while a screen is not known, whatever is meant for it is dropped.
#include <string>
#include <vector>

#include "types/net_types.h"

class OnlineLobbyView {
 public:
  virtual ~OnlineLobbyView() = default;
  // The screen has built its rows and takes list changes.
  virtual bool ready() const = 0;
  virtual void LobbyEntryAddSourceList(const std::vector<std::string>& records, NetType source) = 0;
  virtual void LobbyEntryRemoveSourceList(NetType source) = 0;
  virtual void LobbyEntryAddSource(const std::string& record, NetType source) = 0;
  virtual void LobbyEntryRemoveSource(const std::string& record, NetType source) = 0;
  virtual void RecieveChatMessage(const std::string& line) = 0;
  // Play requests for the own player.
  virtual void RequestPlay_Rx(const std::string& sender_record, NetType source) = 0;
  // A decline or a withdrawal counts only from the player the request was with.
  virtual void RquestPlay_Tx_Declined(const std::string& sender_record, NetType source) = 0;
  virtual void RequetPlay_Rx_drop(const std::string& sender_record, NetType source) = 0;
  virtual void RequetPlay_Tx_handshake(const std::string& sender_record, NetType source) = 0;
  virtual void RequetPlay_Rx_processed(const std::string& sender_record, NetType source) = 0;
  // Requests between two other players mark their rows busy or free.
  virtual void SetEntryBusy(const std::string& target_uniq, const std::string& sender_uniq, bool busy) = 0;
};

// The matching filter screen: the ranges of the matching request.
class AutomatchFilterView {
 public:
  virtual ~AutomatchFilterView() = default;
  // Any opponent, any time control the screens offer.
  static AutomatchFilterView Widest() {
    AutomatchFilterView f;
    f.tMovemax_min = 0, f.tMovemax_max = 15;
    f.tTotal_min = 5, f.tTotal_max = 45;
    f.tEloMin = 850, f.tEloMax = 2800;
    f.tLan = 0;
    return f;
  }
  int tMovemax_min = 0, tMovemax_max = 0;
  int tTotal_min = 0, tTotal_max = 0;
  int tEloMin = 0, tEloMax = 0;
  int tLan = 0;
};

// The matching search screen.
class AutomatchSearchView {
 public:
  virtual ~AutomatchSearchView() = default;
  virtual void SetPcount(int count) = 0;
  virtual void OnMach(const std::string& record, int tMovemax, int tTotal, int tIncr, int tnet_id, int ph_id,
                      int side, bool ph_alternative) = 0;
};
