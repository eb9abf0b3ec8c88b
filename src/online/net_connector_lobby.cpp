// The lobby list, play requests and automatic matching.
#include "online/net_connector.h"
#include "online/network_manager.h"
#include "online/online_services.h"
#include "online/online_views.h"
#include "online/photon_network_manager.h"
#include "protocol/player_record.h"
#include "protocol/server_calls.h"
#include "online/rfc_manager.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "session/session_manager.h"

namespace calls = online::server_calls;

// Guards the entry points that touch the list view: mOnline stays null until InitLobbyOpen, and a
// view that is not ready counts as absent, so transport events are dropped instead of queued.
bool NetConnector::LobbyReady() const { return mOnline != nullptr && mOnline->ready(); }

// The plain pointer is kept without ownership. Passing null closes the lobby for this class,
// because LobbyReady is false from then on.
void NetConnector::InitLobbyOpen(OnlineLobbyView* lobby) { mOnline = lobby; }

// State 2 starts a search, state 1 returns to the filters and cancels a running one, and state 0
// only ends it locally. A null view leaves the pointer from an earlier call in place.
void NetConnector::InitAutomach(AutomatchFilterView* m1, AutomatchSearchView* m2, int state_id) {
  if (state_id == 2) {
    if (m2 != nullptr) mAutomach2 = m2;
    automach_registered = false;
    automach_process = true;
    // kNever makes the first request due on the next AutomachUpkeep pass instead of after the
    // repeat interval.
    tAutomachRegiserLast = kNever;
  } else if (state_id == 1) {
    if (m1 != nullptr) mAutomach1 = m1;
    SetNetConnection(ConnectionType::Automach);
    // The cancel word goes out only if a search was running, so entering state 1 twice in a row
    // sends it once.
    if (automach_process) {
      automach_process = false;
      DoAutomachFeedback(calls::kWordCancel);
    }
  } else if (state_id == 0) {
    automach_process = false;
  }
  automach_state = state_id;
}

// Repeats the request until AutomachFeedback reports it registered. The clock counts whole
// seconds: after a request at 100, passes at 101 and 102 return and the one at 103 sends again.
void NetConnector::AutomachUpkeep() {
  if (!automach_process || automach_registered || Now() - tAutomachRegiserLast <= 2) return;
  // A search is asked for from the matching channel only: a request from
  // anywhere else would leave the player on file where nobody looks for it.
  if (connection_current != ConnectionType::Automach) return;
  platform::Log::Info("DoAutomachRegister");
  // Stamped only once the mode check has passed, so time spent waiting for the matching channel
  // does not use up the interval.
  tAutomachRegiserLast = Now();
  const std::string record = RawPlayerName();
  const AutomatchFilterView* f = mAutomach1;
  const AutomatchFilterView widest = AutomatchFilterView::Widest();
  // Without a filter view the widest ranges apply. The fallback is a local object that f points
  // to, so it has to live until both transports have been served.
  if (f == nullptr) f = &widest;
  // The side the player chose (0: either), not the one drawn for it: two players
  // who left it to chance fit whatever each of them drew.
  const int side = SessionManager::S().opt_side;
  OnBothTransports([&](TransportAdapter& t) {
    t.DoAutomachRegister(record, f->tMovemax_min, f->tMovemax_max, f->tTotal_min, f->tTotal_max, f->tEloMin,
                         f->tEloMax, f->tLan, side);
  });
}

// Clearing the flag is enough: the next AutomachUpkeep pass sends the request again, on both
// transports whichever one joined. A search not yet registered needs nothing here, as its requests
// are still being repeated.
void NetConnector::OnTransportJoined(NetType) {
  if (!automach_process || !automach_registered || connection_current != ConnectionType::Automach) return;
  automach_registered = false;
  tAutomachRegiserLast = kNever;
}

void NetConnector::AutomachFeedback(const std::string&, const std::string& feedback) {
  platform::Log::Info("AutomachFeedback: " + player_record::CleanText(feedback));
  // The word is not tied to a transport here, so one registration answer stops the repeats on
  // both.
  if (feedback == calls::kWordRegistered) {
    automach_registered = true;
  } else if (feedback == calls::kWordGameRequest && automach_process) {
    DoAutomachFeedback(calls::kWordGameReady);
  }
}

void NetConnector::AutomachUpdatePcount(int count) {
  if (mAutomach2 != nullptr) mAutomach2->SetPcount(count);
}

void NetConnector::AutomachStartGame(const std::string& record, int tMovemax, int tTotal, int tIncr, int tnet_id,
                                     int ph_id, int side, bool ph_alternative) {
  // Drops a match that arrives after a cancel, and also a second copy of one already accepted.
  if (!automach_process) return;
  // A match names a kit slot 1..5 and a cloud port 0..4; anything else is not a
  // game this device can join.
  if (tnet_id < 1 || tnet_id > 5 || ph_id < 0 || ph_id > 4 || (side != 1 && side != -1) ||
      !player_record::Parse(record, NetType::Tnet)) {
    // The search flag is still set at this point, so an unusable match does not end the search.
    platform::Log::Warning("AutomachStartGame with an unusable match ignored");
    return;
  }
  // Cleared before the view is told, so a repeated match finds no search running and cannot start
  // the game twice.
  automach_process = false;
  if (mAutomach2 != nullptr) mAutomach2->OnMach(record, tMovemax, tTotal, tIncr, tnet_id, ph_id, side, ph_alternative);
}

void NetConnector::DoAutomachFeedback(const std::string& feedback) {
  OnBothTransports([&](TransportAdapter& t) { t.DoAutomachFeedback(feedback); });
}

// One transport is enough for true. With lobby_only it must also be in the lobby: the kit in its
// lobby channel, or the cloud in the room named Lobby.
bool NetConnector::GetConnectionStatus(bool lobby_only) const {
  if (const NetworkManager* kit = NetworkManager::instance()) {
    if (kit->status_online && (!lobby_only || kit->currentChannel() == SessionManager::GetLobbyChannel())) return true;
  }
  if (const PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) {
    if (cloud->IsConnected() && (!lobby_only || cloud->JoinedRoomName() == "Lobby")) return true;
  }
  return false;
}

// Polls instead of relying on a leave event, so entries from a transport that dropped out or moved
// to another channel do not linger. It only removes; entries come in through LobbyConnected and
// LobbyAddSource.
void NetConnector::LobbyPresenceUpkeep() {
  const NetworkManager* kit = NetworkManager::instance();
  if (kit == nullptr || !kit->status_online || kit->currentChannel() != SessionManager::GetLobbyChannel()) {
    LobbyDisconnected(NetType::Tnet);
  }
  const PhotonNetworkManager* cloud = PhotonNetworkManager::instance();
  if (cloud == nullptr || !cloud->IsConnected() || cloud->JoinedRoomName() != "Lobby") {
    LobbyDisconnected(NetType::Photon);
  }
}

void NetConnector::LobbyConnected(NetType n) {
  if (!LobbyReady()) return;
  std::optional<std::vector<std::string>> list;
  if (n == NetType::Tnet) {
    if (const NetworkManager* kit = NetworkManager::instance()) list = kit->LobbyPlayersGet();
  } else if (const PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) {
    list = cloud->LobbyPlayersGet();
  }
  // Unset differs from empty: with no manager the view is left as it is, while an empty list is
  // still handed over.
  if (!list) return;
  ShuffleStrings(*list);
  mOnline->LobbyEntryAddSourceList(*list, n);
}

void NetConnector::LobbyDisconnected(NetType n) {
  if (LobbyReady()) mOnline->LobbyEntryRemoveSourceList(n);
}

void NetConnector::LobbyAddSource(const std::string& record, NetType n) {
  if (LobbyReady()) mOnline->LobbyEntryAddSource(record, n);
}

void NetConnector::LobbyRemoveSource(const std::string& record, NetType n) {
  if (LobbyReady()) mOnline->LobbyEntryRemoveSource(record, n);
}

// Swaps each position with a random one from itself to the end. With three entries, i = 0 draws
// from 0 to 2, i = 1 from 1 to 2, and i = 2 stays put. Range must exclude its upper bound, since
// index size is past the end.
void NetConnector::ShuffleStrings(std::vector<std::string>& list) {
  platform::Random& random = platform::DeviceContext::Current().random();
  const int size = static_cast<int>(list.size());
  for (int i = 0; i < size; ++i) {
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(random.Range(i, size))]);
  }
}

void NetConnector::LobbyRequestOut(const std::string& target_uniq, const std::string& state) {
  OnBothTransports([&](TransportAdapter& t) { t.DoRxRequest(target_uniq, state); });
}

bool NetConnector::CanReachPlayer(const std::string& target_uniq) const {
  const RFC_Manager* kit = RFC_Manager::instance();
  return kit != nullptr && kit->connected() && kit->GetTargetPlayer(target_uniq).has_value();
}

// Requests between other players arrive here too. Those for the local player drive the view's
// request dialogue; the rest only show who is busy. Unknown words do nothing.
void NetConnector::LobbyRequestIn(const std::string& target, const std::string& sender_nameraw,
                                  const std::string& state, NetType n) {
  if (!LobbyReady() || state.empty()) return;
  if (target == SessionManager::GetPlayerUniq()) {
    if (state == "request_to_play") mOnline->RequestPlay_Rx(sender_nameraw, n);
    else if (state == "request_declined") mOnline->RquestPlay_Tx_Declined(sender_nameraw, n);
    else if (state == "request_drop") mOnline->RequetPlay_Rx_drop(sender_nameraw, n);
    else if (state == "handshake_request") mOnline->RequetPlay_Tx_handshake(sender_nameraw, n);
    else if (state == "handshake_processed") mOnline->RequetPlay_Rx_processed(sender_nameraw, n);
    return;
  }
  // A sender record that yields no id becomes an empty string, and the busy mark is still updated
  // for the target.
  const std::string sender = player_record::Uniq(sender_nameraw).value_or("");
  if (state == "request_to_play") mOnline->SetEntryBusy(target, sender, true);
  else if (state == "request_declined" || state == "request_drop") mOnline->SetEntryBusy(target, sender, false);
}

int NetConnector::GameChannel(int tnet_port_id, int ph_port_id, int opponent_gameversion) {
  const bool slots_valid = tnet_port_id >= 1 && tnet_port_id <= 5 && ph_port_id >= 0 && ph_port_id <= 4;
  // Slot 3 with port 2 and an opponent version of 8 gives channel 32, while version 7 gives the
  // shared channel. Separate channels run from 10 to 54, so they never meet the shared channel 2,
  // and no two slot and port pairs give the same number.
  if (!slots_valid || opponent_gameversion <= 7 || !SessionManager::S().tn_separate_online_channel) {
    return static_cast<int>(NetworkManager::channels::OnlineGame);
  }
  return tnet_port_id * 10 + ph_port_id;
}
