// What arrives on a transport: every call is checked for its arguments, its
// target and its sender before it reaches the controller or the session hub.
// Calls for another player are ignored quietly (delivery to all brings many);
// calls that are malformed or come from the wrong sender are dropped with a log
// line.
#include <map>
#include <set>

#include "protocol/player_record.h"
#include "online/transport_adapter.h"
#include "platform/core/log.h"
#include "platform/runtime/world.h"
#include "protocol/server_calls.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace calls = online::server_calls;
using online::MakeCall;
using online::ReadArgs;
using online::RemoteCall;
using online::Sender;

namespace {

// Calls that exist under their names for the server or older peers; the device
// does nothing with them.
const std::set<std::string>& IgnoredCalls() {
  // Receive tests this set before it looks at the handler table, so a name listed here leaves no
  // "unknown call" warning, and a handler added for it would not run until the name is taken out.
  static const std::set<std::string> names{
      calls::kMoveRequest,     calls::kLobbyChat,    calls::kLobbyChatCloud, "AnswerFenCurrent",
      calls::kAutomatchRegister, calls::kRegisterRequest, "EndgameFeedback",      "MoveRequest",
      "RegisterRequest9", "RegisterAnswer9",          "Netconnoff"};
  return names;
}

// The sender's id arrives with the call, so it goes through CleanText before it is written to the
// log.
void Drop(const RemoteCall& call, const Sender& sender, const char* why) {
  platform::Log::Warning("dropped " + platform::net::Describe(call) + " from " +
                         player_record::CleanText(sender.uniq) + ": " + why);
}

// Handlers with a target test this before they test the sender. The other order would log a
// warning for each call that was delivered to all but meant for another player.
bool ForMe(const std::string& target) { return target == SessionManager::GetPlayerUniq(); }

// With no opponent GetOtherUniq is empty; the empty test keeps a sender whose id is also empty
// from matching it. The player's own calls, echoed back by the transport, are refused through
// is_local.
bool FromOpponent(const Sender& sender) {
  const std::string opp = SessionManager::GetOtherUniq();
  return !opp.empty() && sender.uniq == opp && !sender.is_local;
}

// What a handler works with. Each handler returns the reason to drop the call,
// or null when it was taken (or quietly ignored as meant for someone else).
struct Context {
  // These references point at Receive's own arguments, so a handler must not keep the Context
  // after it returns.
  TransportAdapter& adapter;
  const Sender& sender;
  const RemoteCall& call;
  // Not null in a handler: Receive returns before building a Context when there is no
  // NetConnector.
  NetConnector* net;
  NetType n;
};
using Handler = const char* (*)(const Context&);

// The target is not tested here but handed on to LobbyRequestIn, so requests for other players get
// that far too. The record has to equal the name the transport gives for the sender.
const char* OnRxRequest2(const Context& c) {
  auto a = ReadArgs<std::string, std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [target, record, state] = *a;
  if (record != c.sender.name) return "record is not the sender's";
  // Only Photon filters here: its local echo, or a call arriving while it cannot send, is ignored
  // without a log line. On the other transport the player's own request goes on to LobbyRequestIn.
  if (c.n == NetType::Photon && (!c.adapter.connected() || c.sender.is_local)) return nullptr;
  c.net->LobbyRequestIn(target, record, state, c.n);
  return nullptr;
}

// The id inside the call must equal the transport's sender id as well as the opponent's, so a peer
// cannot send a move under another id.
const char* OnRxMove2(const Context& c) {
  auto a = ReadArgs<int32_t, std::string, std::string, std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [ply, move, fen, from, target] = *a;
  if (!ForMe(target)) return nullptr;
  if (!FromOpponent(c.sender) || from != c.sender.uniq) return "not from the opponent";
  c.net->MoveRespondRecieved(ply, move, fen, from, c.n);
  return nullptr;
}

// This call carries no sender id of its own, so the transport's sender is the one thing compared
// with the opponent.
const char* OnRxMoveConfirmation(const Context& c) {
  auto a = ReadArgs<int32_t, std::string>(c.call);
  if (!a) return "bad arguments";
  if (!ForMe(std::get<1>(*a))) return nullptr;
  if (!FromOpponent(c.sender)) return "not from the opponent";
  c.net->SendMoveRespondConfirmed(std::get<0>(*a), c.n);
  return nullptr;
}

const char* OnRxMessage(const Context& c) {
  auto a = ReadArgs<std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  if (!ForMe(std::get<1>(*a))) return nullptr;
  if (!FromOpponent(c.sender)) return "not from the opponent";
  c.net->RxMessage(std::get<0>(*a), c.n);
  return nullptr;
}

const char* OnRxPlayerTime3(const Context& c) {
  auto a = ReadArgs<float, float, std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [time, movemax, from, target] = *a;
  if (!ForMe(target)) return nullptr;
  if (!FromOpponent(c.sender) || from != c.sender.uniq) return "not from the opponent";
  c.net->TimeRespondRecieve(c.n, time, movemax);
  return nullptr;
}

// The form without movemax; -1.0f takes its place, so both forms end in the same
// TimeRespondRecieve.
const char* OnRxPlayerTime2(const Context& c) {
  auto a = ReadArgs<float, std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [time, from, target] = *a;
  if (!ForMe(target)) return nullptr;
  if (!FromOpponent(c.sender) || from != c.sender.uniq) return "not from the opponent";
  c.net->TimeRespondRecieve(c.n, time, -1.0f);
  return nullptr;
}

// A move that comes from the server instead of the opponent: is_server replaces the opponent test,
// so no opponent id is needed.
const char* OnMoveAnswer(const Context& c) {
  auto a = ReadArgs<int32_t, std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [ply, target, answer] = *a;
  if (!ForMe(target)) return nullptr;
  if (!c.sender.is_server) return "not from the server";
  c.net->MoveRespondAIRecieved(ply, answer, c.n);
  return nullptr;
}

// The answer goes to the session hub instead of the NetConnector, with a flag telling whether it
// came over Photon.
const char* OnRegisterAnswerUniveral(const Context& c) {
  auto a = ReadArgs<std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  if (!ForMe(std::get<0>(*a))) return nullptr;
  if (!c.sender.is_server) return "not from the server";
  SessionManager::OnServerRegistered(std::get<1>(*a), c.n == NetType::Photon);
  return nullptr;
}

// Names no target and takes any sender. The last argument, false here, tells it from the server's
// form, which passes true after its is_server test.
const char* OnChatMessage(const Context& c) {
  auto a = ReadArgs<std::string>(c.call);
  if (!a) return "bad arguments";
  c.net->ChatMessageRecieve(std::get<0>(*a), true, false);
  return nullptr;
}

const char* OnChatMessageFromServer(const Context& c) {
  auto a = ReadArgs<std::string>(c.call);
  if (!a) return "bad arguments";
  if (!c.sender.is_server) return "not from the server";
  c.net->ChatMessageRecieve(std::get<0>(*a), true, true);
  return nullptr;
}

// The one handler that takes calls in both directions: the opponent's lines and the echo of the
// player's own.
const char* OnChatMessageGame(const Context& c) {
  auto a = ReadArgs<std::string, std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [from, target, message] = *a;
  const std::string own = SessionManager::GetPlayerUniq();
  if (target != own && from != own) return nullptr;
  if (from != c.sender.uniq) return "sender id does not match";
  // With own id A and opponent B, a line from A to B counts only as a local echo, and one from B
  // to A only when B is the sender. A line from C to D was already ignored above.
  if (from == own ? !c.sender.is_local : !FromOpponent(c.sender)) return "not from the opponent";
  c.net->ChatMessageRecieve(message, false, false);
  return nullptr;
}

const char* OnChatBan(const Context& c) {
  auto a = ReadArgs<float, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [period, target] = *a;
  // Logged before the target test, so a ban on another player shows in the log too.
  platform::Log::Info(player_record::CleanText(target) + " " + std::to_string(period));
  if (!ForMe(target)) return nullptr;
  if (!c.sender.is_server) return "not from the server";
  SessionManager::ChatBan(period);
  return nullptr;
}

const char* OnRequestFenCurrent(const Context& c) {
  auto a = ReadArgs<std::string, bool>(c.call);
  if (!a) return "bad arguments";
  platform::Log::Info("RequestFenCurrent");
  if (c.n != NetType::Tnet) return nullptr;
  // The bool widens the address: a request naming another player is ignored when it is false, but
  // goes on to the server test when it is true.
  if (!ForMe(std::get<0>(*a)) && !std::get<1>(*a)) return nullptr;
  if (!c.sender.is_server) return "not from the server";
  c.adapter.AnswerFenCurrent(c.call);
  return nullptr;
}

const char* OnAutomachFeedback(const Context& c) {
  auto a = ReadArgs<std::string, std::string, std::string>(c.call);
  if (!a) return "bad arguments";
  auto& [from, target, feedback] = *a;
  if (!ForMe(target)) return nullptr;
  if (!c.sender.is_server) return "not from the server";
  c.net->AutomachFeedback(from, feedback);
  return nullptr;
}

const char* OnAutomachPcount(const Context& c) {
  auto a = ReadArgs<std::string, int32_t>(c.call);
  if (!a) return "bad arguments";
  if (!ForMe(std::get<0>(*a))) return nullptr;
  if (!c.sender.is_server) return "not from the server";
  c.net->AutomachUpdatePcount(std::get<1>(*a));
  return nullptr;
}

const char* OnAutomachStartGame(const Context& c) {
  // Six int32 values stand in a row, so a swapped pair would still pass the type check. The order
  // here, in the binding below and at the sender must stay the same.
  auto a = ReadArgs<std::string, std::string, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool>(c.call);
  if (!a) return "bad arguments";
  auto& [target, record, movemax, total, incr, tnet_id, ph_id, side, alt] = *a;
  if (!ForMe(target)) return nullptr;
  if (!c.sender.is_server) return "not from the server";
  c.net->AutomachStartGame(record, movemax, total, incr, tnet_id, ph_id, side, alt);
  return nullptr;
}

// Built once on first use and matched by exact name. A call received under a new name needs an
// entry here, or Receive drops it as unknown.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> handlers{
      {"RxRequest2", OnRxRequest2},
      {"RxMove2", OnRxMove2},
      {"RxMoveConfirmation", OnRxMoveConfirmation},
      {"RxMessage", OnRxMessage},
      {"RxPlayerTime3", OnRxPlayerTime3},
      {"RxPlayerTime2", OnRxPlayerTime2},
      {calls::kMoveAnswer, OnMoveAnswer},
      {calls::kRegisterAnswer, OnRegisterAnswerUniveral},
      {"ChatMessage", OnChatMessage},
      {calls::kLobbyChatRelayed, OnChatMessageFromServer},
      {"ChatMessageGame", OnChatMessageGame},
      {"ChatBan", OnChatBan},
      {"RequestFenCurrent", OnRequestFenCurrent},
      {calls::kAutomatchFeedback, OnAutomachFeedback},
      {calls::kAutomatchPlayerCount, OnAutomachPcount},
      {calls::kAutomatchStartGame, OnAutomachStartGame},
  };
  return handlers;
}

}  // namespace

// Ignored names and a missing NetConnector end the call without a log line; an unknown name or a
// reason returned by the handler ends in Drop.
void TransportAdapter::Receive(const Sender& sender, const RemoteCall& call) {
  if (IgnoredCalls().count(call.name)) return;
  NetConnector* net = NetConnector::instance();
  if (net == nullptr) return;
  auto it = Handlers().find(call.name);
  if (it == Handlers().end()) return Drop(call, sender, "unknown call");
  if (const char* why = it->second(Context{*this, sender, call, net, tag()})) Drop(call, sender, why);
}

void TransportAdapter::AnswerFenCurrent(const RemoteCall&) {
  ChessManager* chess = platform::FindObjectOfType<ChessManager>();
  // Without a board, an online game and an opponent there is no position to report, and the server
  // gets no reply.
  if (chess == nullptr || SessionManager::GetGameMode() != GameMode::Online || SessionManager::GetOtherUniq().empty()) {
    return;
  }
  // Answered to the server alone: the position of a game is nobody else's business.
  SendToPeer(online::kServerKey,
             MakeCall("AnswerFenCurrent", SessionManager::GetPlayerUniq(), SessionManager::GetOtherUniq(),
                      ChessManager::S().fen),
             true);
}
