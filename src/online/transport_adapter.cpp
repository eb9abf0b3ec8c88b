/*
 * Turns game events into named remote calls and hands them to SendToPeer or SendToAll, which a
 * concrete transport supplies. Most methods first ask CanSend and quietly do nothing when it says
 * no. tag() decides where the transports differ: some calls exist on one of them only, and
 * matchmaking and registration go to the server peer on the kit but to everybody on the cloud.
 * Player ids come from SessionManager at the moment of sending. The order and types of the
 * arguments are a contract with the receiver, as GameServer's handlers show.
 */
#include "online/transport_adapter.h"

#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "platform/runtime/device_context.h"
#include "game_screen/player_time_manager.h"
#include "protocol/key_value_items.h"
#include "protocol/server_calls.h"
#include "session/session_manager.h"

namespace calls = online::server_calls;
using online::MakeCall;

namespace {

constexpr float kChatBanSeconds = 31536000.0f;  // 365 days

// An empty opponent id means there is no one to address, so moves, clocks and messages are not
// sent.
bool HasOpponent() { return !SessionManager::GetOtherUniq().empty(); }

}  // namespace

void TransportAdapter::DoRxRequest(const std::string& target_uniq, const std::string& state) {
  // The cloud carries no play requests.
  if (tag() != NetType::Tnet) return;
  SendToPeer(target_uniq, MakeCall("RxRequest2", target_uniq, NetConnector::RawPlayerName(), state), false);
}

// In an online game the move goes to the opponent; otherwise the position goes to the server,
// which searches a reply for the given engine and strength.
void TransportAdapter::DoRxMove(bool onlineGame_mode, const NetConnector::MoveTransmitt& p) {
  if (!CanSend()) return;
  if (onlineGame_mode) {
    if (!HasOpponent()) return;
    const std::string opp = SessionManager::GetOtherUniq();
    SendToPeer(opp, MakeCall("RxMove2", p.move_num, p.move, p.fen, SessionManager::GetPlayerUniq(), opp), false);
    return;
  }
  SendToPeer(online::kServerKey,
             MakeCall(calls::kMoveRequest, p.engine_id, p.elo, p.move_num, p.fen, SessionManager::GetPlayerUniq(),
                      p.fen_threefold),
             false);
}

void TransportAdapter::DoRxMoveConfirmation(int move_num) {
  if (!CanSend() || !HasOpponent()) return;
  const std::string opp = SessionManager::GetOtherUniq();
  SendToPeer(opp, MakeCall("RxMoveConfirmation", move_num, opp), false);
}

void TransportAdapter::DoRxMessage(const std::string& message) {
  if (!CanSend() || !HasOpponent()) return;
  const std::string opp = SessionManager::GetOtherUniq();
  SendToPeer(opp, MakeCall("RxMessage", message, opp), false);
}

void TransportAdapter::DoRxPlayerTime(float time) {
  if (!CanSend() || !HasOpponent()) return;
  const std::string own = SessionManager::GetPlayerUniq();
  const std::string opp = SessionManager::GetOtherUniq();
  // Opponents above version 2 get the call that also carries the move time; the others get the
  // shorter one. Without a clock object the move time is sent as 0.
  if (SessionManager::S().opponent_gamever > 2) {
    const PlayerTimeManager* clocks = PlayerTimeManager::instance();
    const float move_time = clocks ? clocks->GetPlayerMoveTime() : 0.0f;
    SendToPeer(opp, MakeCall("RxPlayerTime3", time, move_time, own, opp), false);
  } else {
    SendToPeer(opp, MakeCall("RxPlayerTime2", time, own, opp), false);
  }
}

void TransportAdapter::DoChatMessage(const std::string& message, bool global_chat) {
  // Tested before CanSend, so a banned player sees the notice even when nothing could be sent.
  if (SessionManager::GetChatBanState()) {
    if (NetConnector* net = NetConnector::instance()) net->ChatShowMessageBanned();
    return;
  }
  if (!CanSend()) return;
  const std::string own = SessionManager::GetPlayerUniq();
  if (!global_chat) {
    // Game chat goes to all peers, so both player ids travel with it.
    SendToAll(MakeCall("ChatMessageGame", own, SessionManager::GetOtherUniq(), message));
  } else if (SessionManager::S().chat_useServerside == 1) {
    // The kit's form adds the sender's id, while the cloud's form carries the text alone.
    SendToAll(tag() == NetType::Tnet ? MakeCall(calls::kLobbyChat, message, own)
                                     : MakeCall(calls::kLobbyChatCloud, message));
  } else {
    SendToAll(MakeCall("ChatMessage", message));
  }
}

void TransportAdapter::DoChatBan(const std::string& target) {
  if (tag() != NetType::Tnet || !CanSend()) return;
  SendToAll(MakeCall("ChatBan", kChatBanSeconds, target));
}

// The server reads the first argument as the player and the third as the feedback, where "cancel"
// takes the player out of the queue.
void TransportAdapter::DoAutomachFeedback(const std::string& feedback) {
  if (!CanSend()) return;
  auto call =
      MakeCall(calls::kAutomatchFeedback, SessionManager::GetPlayerUniq(), std::string(online::kServerKey), feedback);
  if (tag() == NetType::Tnet) {
    SendToPeer(online::kServerKey, std::move(call), false);
  } else {
    SendToAll(std::move(call));
  }
}

// The record has to be the name this peer is known by on the relay, as GameServer compares the two
// and ignores a mismatch. A side of -1 asks for black.
void TransportAdapter::DoAutomachRegister(const std::string& record, int tMovemax_min, int tMovemax_max,
                                          int tTotal_min, int tTotal_max, int tEloMin, int tEloMax, int tLan,
                                          int side) {
  if (!CanSend()) return;
  auto call = MakeCall(calls::kAutomatchRegister, record, tMovemax_min, tMovemax_max, tTotal_min, tTotal_max, tEloMin,
                       tEloMax, tLan, side);
  if (tag() == NetType::Photon) return SendToAll(std::move(call));
  // A false result means that the call did not reach a server peer; it is only logged, and the
  // caller is not told.
  if (!SendToPeer(online::kServerKey, std::move(call), true)) platform::Log::Info("NO SERVER");
}

std::string TransportAdapter::RegisterRequestText() const {
  const SessionManager::State& s = SessionManager::S();
  const std::string loc = SessionManager::GetLocationCode();
  std::string text;
  auto item = [&text](const char* key, const std::string& value) { text += key_value_items::Item(key, value); };
  item("idxuser", s.idxuser);
  // The device id and the address go to the server peer alone, on the kit.
  const bool kit = tag() == NetType::Tnet;
  if (kit) item("device_id", platform::Application::deviceUniqueIdentifier());
  item("loc_code", loc);
  // The address is filled in only when the location code is empty; otherwise the item is sent with
  // no value.
  if (kit) item("ip", loc.empty() ? SessionManager::GetIP() : "");
  item("game_total_starts", std::to_string(s.game_total_starts));
  item("lang", s.lang);
  // GameServer::Register compares this item with the sender's id and ignores the request if they
  // differ.
  item("player_uniq", SessionManager::GetPlayerUniq());
  item("playerRaw", NetConnector::RawPlayerName());
  if (kit) {
    item("user_consent_acceptance", platform::DeviceContext::Current().prefs().GetString("user_consent_acceptance"));
  }
  return text;
}

void TransportAdapter::DoRegisterRequest() {
  if (!CanSend()) return;
  const std::string request = RegisterRequestText();
  if (tag() == NetType::Tnet) {
    // The extra flag makes this the two-argument form that the server tries first. The log line is
    // written only when the send succeeded.
    if (SendToPeer(online::kServerKey, MakeCall(calls::kRegisterRequest, request, true), true)) {
      platform::Log::Info(calls::kRegisterRequest);
    }
    return;
  }
  platform::Log::Info(calls::kRegisterRequest);
  SendToAll(MakeCall(calls::kRegisterRequest, request));
}

// Cloud only: it goes to all peers, with the target named in the argument.
void TransportAdapter::DoNetConnOff(const std::string& target) {
  if (tag() != NetType::Photon || !CanSend()) return;
  SendToAll(MakeCall("Netconnoff", target));
}

// Kit only, and addressed to the arbitor key instead of the server key.
void TransportAdapter::DoEndgameFeedback(const std::string& feedback, const std::vector<std::string>& log,
                                         const std::vector<std::string>& stackTracex, const std::vector<float>& date) {
  if (tag() != NetType::Tnet || !CanSend()) return;
  SendToPeer(online::kArbitorKey, MakeCall("EndgameFeedback", feedback, log, stackTracex, date), true);
}
