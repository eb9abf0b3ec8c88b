// What arrives on a transport: every call is checked for its arguments, its
// target and its sender before it reaches the controller or the session hub.
// Calls for another player are ignored quietly (delivery to all brings many);
// calls that are malformed or come from the wrong sender are dropped with a log
// line.
#include <functional>
#include <map>
#include <set>

#include "online/player_record.h"
#include "online/transport_adapter.h"
#include "platform/core/log.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using online::MakeCall;
using online::ReadArgs;
using online::RemoteCall;
using online::Sender;

namespace {

// Calls that exist under their names for the server or older peers; the device
// does nothing with them.
const std::set<std::string>& IgnoredCalls() {
  static const std::set<std::string> names{
      "MoveRequest2",     "ChatMessagesToServer2",    "ChatMessagesToServer", "AnswerFenCurrent",
      "AutomachRegister", "RegisterRequestUniversal", "EndgameFeedback",      "MoveRequest",
      "RegisterRequest9", "RegisterAnswer9",          "Netconnoff"};
  return names;
}

void Drop(const RemoteCall& call, const Sender& sender, const char* why) {
  platform::Log::Warning("dropped " + platform::net::Describe(call) + " from " +
                         player_record::CleanText(sender.uniq) + ": " + why);
}

bool ForMe(const std::string& target) { return target == SessionManager::GetPlayerUniq(); }

bool FromOpponent(const Sender& sender) {
  const std::string opp = SessionManager::GetOtherUniq();
  return !opp.empty() && sender.uniq == opp && !sender.is_local;
}

}  // namespace

void TransportAdapter::Receive(const Sender& sender, const RemoteCall& call) {
  if (IgnoredCalls().count(call.name)) return;
  NetConnector* net = NetConnector::instance();
  if (net == nullptr) return;
  const NetType n = tag();
  // Each handler returns the reason to drop the call, or null when it was taken
  // (or quietly ignored as meant for someone else).
  using Handler = std::function<const char*()>;
  const std::map<std::string, Handler> handlers{
      {"RxRequest2",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, std::string, std::string>(call);
         if (!a) return "bad arguments";
         auto& [target, record, state] = *a;
         if (record != sender.name) return "record is not the sender's";
         if (n == NetType::Photon && (!CanSend() || sender.is_local)) return nullptr;
         net->LobbyRequestIn(target, record, state, n);
         return nullptr;
       }},
      {"RxMove2",
       [&]() -> const char* {
         auto a = ReadArgs<int32_t, std::string, std::string, std::string, std::string>(call);
         if (!a) return "bad arguments";
         auto& [ply, move, fen, from, target] = *a;
         if (!ForMe(target)) return nullptr;
         if (!FromOpponent(sender) || from != sender.uniq) return "not from the opponent";
         net->MoveRespondRecieved(ply, move, fen, from, n);
         return nullptr;
       }},
      {"RxMoveConfirmation",
       [&]() -> const char* {
         auto a = ReadArgs<int32_t, std::string>(call);
         if (!a) return "bad arguments";
         if (!ForMe(std::get<1>(*a))) return nullptr;
         if (!FromOpponent(sender)) return "not from the opponent";
         net->SendMoveRespondConfirmed(std::get<0>(*a), n);
         return nullptr;
       }},
      {"RxMessage",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, std::string>(call);
         if (!a) return "bad arguments";
         if (!ForMe(std::get<1>(*a))) return nullptr;
         if (!FromOpponent(sender)) return "not from the opponent";
         net->RxMessage(std::get<0>(*a), n);
         return nullptr;
       }},
      {"RxPlayerTime3",
       [&]() -> const char* {
         auto a = ReadArgs<float, float, std::string, std::string>(call);
         if (!a) return "bad arguments";
         auto& [time, movemax, from, target] = *a;
         if (!ForMe(target)) return nullptr;
         if (!FromOpponent(sender) || from != sender.uniq) return "not from the opponent";
         net->TimeRespondRecieve(n, time, movemax);
         return nullptr;
       }},
      {"RxPlayerTime2",
       [&]() -> const char* {
         auto a = ReadArgs<float, std::string, std::string>(call);
         if (!a) return "bad arguments";
         auto& [time, from, target] = *a;
         if (!ForMe(target)) return nullptr;
         if (!FromOpponent(sender) || from != sender.uniq) return "not from the opponent";
         net->TimeRespondRecieve(n, time, -1.0f);
         return nullptr;
       }},
      {"MoveAnswer",
       [&]() -> const char* {
         auto a = ReadArgs<int32_t, std::string, std::string>(call);
         if (!a) return "bad arguments";
         auto& [ply, target, answer] = *a;
         if (!ForMe(target)) return nullptr;
         if (!sender.is_server) return "not from the server";
         net->MoveRespondAIRecieved(ply, answer, n);
         return nullptr;
       }},
      {"RegisterAnswerUniveral",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, std::string>(call);
         if (!a) return "bad arguments";
         if (!ForMe(std::get<0>(*a))) return nullptr;
         if (!sender.is_server) return "not from the server";
         SessionManager::OnServerRegistered(std::get<1>(*a), n == NetType::Photon);
         return nullptr;
       }},
      {"ChatMessage",
       [&]() -> const char* {
         auto a = ReadArgs<std::string>(call);
         if (!a) return "bad arguments";
         net->ChatMessageRecieve(std::get<0>(*a), true, false);
         return nullptr;
       }},
      {"ChatMessageFromServer",
       [&]() -> const char* {
         auto a = ReadArgs<std::string>(call);
         if (!a) return "bad arguments";
         if (!sender.is_server) return "not from the server";
         net->ChatMessageRecieve(std::get<0>(*a), true, true);
         return nullptr;
       }},
      {"ChatMessageGame",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, std::string, std::string>(call);
         if (!a) return "bad arguments";
         auto& [from, target, message] = *a;
         const std::string own = SessionManager::GetPlayerUniq();
         if (target != own && from != own) return nullptr;
         if (from != sender.uniq) return "sender id does not match";
         if (from != own && !FromOpponent(sender)) return "not from the opponent";
         net->ChatMessageRecieve(message, false, false);
         return nullptr;
       }},
      {"ChatBan",
       [&]() -> const char* {
         auto a = ReadArgs<float, std::string>(call);
         if (!a) return "bad arguments";
         auto& [period, target] = *a;
         platform::Log::Info(player_record::CleanText(target) + " " + std::to_string(period));
         if (!ForMe(target)) return nullptr;
         if (!sender.is_server) return "not from the server";
         SessionManager::ChatBan(period);
         return nullptr;
       }},
      {"RequestFenCurrent",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, bool>(call);
         if (!a) return "bad arguments";
         platform::Log::Info("RequestFenCurrent");
         if (n != NetType::Tnet) return nullptr;
         if (!ForMe(std::get<0>(*a)) && !std::get<1>(*a)) return nullptr;
         if (!sender.is_server) return "not from the server";
         AnswerFenCurrent(call);
         return nullptr;
       }},
      {"AutomachFeedback",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, std::string, std::string>(call);
         if (!a) return "bad arguments";
         auto& [from, target, feedback] = *a;
         if (!ForMe(target)) return nullptr;
         if (!sender.is_server) return "not from the server";
         net->AutomachFeedback(from, feedback);
         return nullptr;
       }},
      {"AutomachPcount",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, int32_t>(call);
         if (!a) return "bad arguments";
         if (!ForMe(std::get<0>(*a))) return nullptr;
         if (!sender.is_server) return "not from the server";
         net->AutomachUpdatePcount(std::get<1>(*a));
         return nullptr;
       }},
      {"AutomachStartGame",
       [&]() -> const char* {
         auto a = ReadArgs<std::string, std::string, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool>(call);
         if (!a) return "bad arguments";
         auto& [target, record, movemax, total, incr, tnet_id, ph_id, side, alt] = *a;
         if (!ForMe(target)) return nullptr;
         if (!sender.is_server) return "not from the server";
         net->AutomachStartGame(record, movemax, total, incr, tnet_id, ph_id, side, alt);
         return nullptr;
       }},
  };
  auto it = handlers.find(call.name);
  if (it == handlers.end()) return Drop(call, sender, "unknown call");
  if (const char* why = it->second()) Drop(call, sender, why);
}

void TransportAdapter::AnswerFenCurrent(const RemoteCall&) {
  ChessManager* chess = platform::FindObjectOfType<ChessManager>();
  if (chess == nullptr || SessionManager::GetGameMode() != GameMode::Online || SessionManager::GetOtherUniq().empty()) {
    return;
  }
  // Answered to the server alone: the position of a game is nobody else's business.
  SendToPeer(online::kServerKey,
             MakeCall("AnswerFenCurrent", SessionManager::GetPlayerUniq(), SessionManager::GetOtherUniq(),
                      ChessManager::S().fen),
             true);
}
