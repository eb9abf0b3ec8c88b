/*
 * Acts as the server peer on two relays: each hub hands its calls to OnCall with the side it came
 * from, and OnCall picks a handler by call name. Handlers read the typed arguments, drop calls
 * that do not fit, and answer through Reply on the same side and room. Where a call names its
 * player, that id is checked against the sender's record. Two pieces of state outlast a call: the
 * queue of players waiting for a match and the last engine answer per player.
 */
#include "online/server/game_server.h"

#include <algorithm>

#include "engine/chess_engine.h"
#include "online/chat_line.h"
#include "online/online_call.h"
#include "online/player_record.h"
#include "platform/core/log.h"

using online::MakeCall;
using online::ReadArgs;
using platform::net::RelayHub;
using platform::net::RelayPlayer;
using platform::net::RemoteCall;

namespace {

// RelayChat compares the last 6 characters of a room name with this text, so its length and that
// number must change together.
constexpr const char* kLobbyRoomSuffix = "/Lobby";
constexpr const char* kLobbyChannelRoom = "tnet:1";

std::string Uniq(const std::string& record) { return player_record::Uniq(record).value_or(""); }

// The value of key in a "key=value;" request, or "".
std::string RequestValue(const std::string& request, const std::string& key) {
  // The equals sign is part of the prefix, so looking for "loc" does not stop at "loc_code". In
  // "a=1;b=2;" the key "b" fails at index 0, matches at index 4 and yields "2". The first match
  // wins, and a last item without a semicolon is read too.
  const std::string prefix = key + "=";
  size_t start = 0;
  while (start < request.size()) {
    size_t end = request.find(';', start);
    if (end == std::string::npos) end = request.size();
    if (request.compare(start, prefix.size(), prefix) == 0) return request.substr(start + prefix.size(), end - start - prefix.size());
    start = end + 1;
  }
  return "";
}

}  // namespace

GameServer::GameServer(RelayHub& kit, RelayHub& cloud) : kit_(kit), cloud_(cloud) {
  // Names are player records: cleaned as a device writes them, one player per
  // unique id, and nobody passes for the server.
  RelayHub::NameRules rules;
  rules.clean = [](std::string_view name) { return player_record::CleanRecord(name); };
  rules.identity = [](std::string_view name) { return player_record::Uniq(name).value_or(""); };
  rules.passes_for_resident = [](std::string_view name) { return online::PassesForServer(name); };
  kit_.SetNameRules(rules);
  cloud_.SetNameRules(rules);
  kit_.SetResident(online::ServerRecord(), [this](const std::string& room, const RelayPlayer& s, const RemoteCall& c) {
    OnCall(Side::Kit, room, s, c);
  });
  cloud_.SetResident(online::ServerRecord(),
                     [this](const std::string& room, const RelayPlayer& s, const RemoteCall& c) {
                       OnCall(Side::Cloud, room, s, c);
                     });
}

// The handlers capture this object, so they are taken off the hubs before it goes. The hubs are
// held by reference and must outlive the server.
GameServer::~GameServer() {
  kit_.SetNameRules({});
  cloud_.SetNameRules({});
  kit_.SetResident("", nullptr);
  cloud_.SetResident("", nullptr);
}

// The same text goes to every player, with a semicolon after each item, the last included.
std::string GameServer::RegistrationAnswer() {
  static const char* kItems[] = {
      "nettype_priority=1",          "chat_sessioned_ban=false",
      "penalty_points=10",           "ads_fs2_beforeGO_enabled=false",
      "automach_tWait=30",           "location_country=",
      "location_city=",              "location_lat=0",
      "location_lon=0",              "disconnection_timeout_tn=0",
      "disconnection_timeout_self=90", "disconnection_timeout_opponent=180",
      "backup_timeout=60",           "time_startup_delay=0",
      "rate_notification_period=0",  "chat_useServerside=1",
      "powersave_framerate=10",      "ads_fs2_interval=0",
      "ads_banner_enabled=0",        "engine_shredder_ok=1",
      "engine_orlek_ok=1",           "engine_default_overrideLevel=6",
      "tn_override_lobby_channel=0", "tn_separate_online_channel=true",
      "chat_ingame_disabled=false",  "fb_disabled=false",
      "visual_disable_shadows=false", "gameversion_production=true",
      "ostat_res=false",             "chat_requre_fb=false",
      "automach_available=true",     "notificationRate_skipAds=false",
      "report_short_mode=false",     "location_lang_id=0",
      "ads_fs1_cache_cb=false",      "ads_fs1_cache_admob=false",
      "ads_fs1_cache_velmoAds=false", "ads_fs2_cache_cb=false",
      "ads_fs2_cache_admob=false",   "ads_fs2_cache_velmoAds=false",
      "enable_log_feedback=false",   "lobby_list_timeout=0",
      "appVersion_latest=8",         "appVersion_latest_formated=2.85",
      "ads_fs1_enabled=0",           "ads_fs1_type=1",
      "ads_fs1_interval=3",          "ads_fs2_enabled=0",
      "ads_fs2_type=1",              "reportLogs=false",
      "ph_forbidden=false",          "server_main_ip=",
      "server_backup_ip="};
  std::string answer;
  for (const char* item : kItems) answer += std::string(item) + ";";
  return answer;
}

// Engine 2 is given a rating: 800 gives depth 1, 1500 gives 700 / 400 + 1 = 2, and 2400 or more
// gives 5. The others are given a level: 0 gives 1, 5 gives 3, and 8 or more gives 5. The clamp
// keeps low or negative input at 1.
int GameServer::EngineDepth(int engine_id, int elo_or_level) {
  if (engine_id == 2) return std::clamp((elo_or_level - 800) / 400 + 1, 1, 5);
  return std::clamp(elo_or_level / 2 + 1, 1, 5);
}

void GameServer::Reply(Side via, const std::string& room, int32_t to, RemoteCall call) {
  Hub(via).ResidentSend(room, to, call);
}

// Names that match no branch are ignored.
void GameServer::OnCall(Side via, const std::string& room, const RelayPlayer& sender, const RemoteCall& call) {
  if (call.name == "RegisterRequestUniversal") return Register(via, room, sender, call);
  if (call.name == "MoveRequest2") return EngineAnswer(via, room, sender, call);
  if (call.name == "AutomachRegister") return AutomachRegister(via, room, sender, call);
  if (call.name == "AutomachFeedback") {
    auto a = ReadArgs<std::string, std::string, std::string>(call);
    // Feedback other than "cancel" has no effect, and a player can withdraw only itself.
    if (a && std::get<0>(*a) == Uniq(sender.name) && std::get<2>(*a) == "cancel") AutomachCancel(std::get<0>(*a));
    return;
  }
  if (call.name == "ChatMessagesToServer2") {
    auto a = ReadArgs<std::string, std::string>(call);
    if (a && std::get<1>(*a) == Uniq(sender.name)) RelayChat(via, room, std::get<0>(*a));
    return;
  }
  if (call.name == "ChatMessagesToServer") {
    if (auto a = ReadArgs<std::string>(call)) RelayChat(via, room, std::get<0>(*a));
  }
}

void GameServer::Register(Side via, const std::string& room, const RelayPlayer& sender, const RemoteCall& call) {
  std::string request;
  // The kit's form has a flag after the text and the cloud's form is the text alone, matching the
  // two sends in TransportAdapter::DoRegisterRequest.
  if (auto kit = ReadArgs<std::string, bool>(call)) request = std::get<0>(*kit);
  else if (auto cloud = ReadArgs<std::string>(call)) request = std::get<0>(*cloud);
  else return;
  const std::string uniq = Uniq(sender.name);
  // The request must speak for the player who sent it.
  if (uniq.empty() || RequestValue(request, "player_uniq") != uniq) {
    platform::Log::Warning("game-server: registration that names another player ignored");
    return;
  }
  platform::Log::Info("game-server: registered " + player_record::CleanText(uniq));
  Reply(via, room, sender.id, MakeCall("RegisterAnswerUniveral", uniq, RegistrationAnswer()));
}

// Reads its six arguments in the order DoRxMove writes them, so both must change together. The
// search runs inside this call, and the answer goes to the sender alone.
void GameServer::EngineAnswer(Side via, const std::string& room, const RelayPlayer& sender, const RemoteCall& call) {
  auto a = ReadArgs<int32_t, int32_t, int32_t, std::string, std::string, std::string>(call);
  if (!a) return;
  auto& [engine_id, elo, move_num, fen, player, threefold] = *a;
  if (player != Uniq(sender.name) || (engine_id != 2 && engine_id != 3 && engine_id != 999)) return;
  auto cached = last_answer_.find(player);
  std::string answer;
  // A repeated request with the player's last move number gets the stored move without a new
  // search. Move number -999 is always searched afresh.
  if (cached != last_answer_.end() && cached->second.first == move_num && move_num != -999) {
    answer = cached->second.second;
  } else {
    // The seed depends on the move number alone; the unsigned cast makes the product wrap, also
    // for a negative number.
    Orlek::Chess::Engine::ChessEngine engine(false, static_cast<uint32_t>(move_num) * 2654435761u);
    answer = engine.GetNextMove(fen, threefold, EngineDepth(engine_id, elo));
    // Without a move nothing is sent or stored, so a repeated request searches again.
    if (answer.empty()) return;
    last_answer_[player] = {move_num, answer};
  }
  Reply(via, room, sender.id, MakeCall("MoveAnswer", move_num, player, answer));
}

void GameServer::AutomachRegister(Side via, const std::string& room, const RelayPlayer& sender,
                                  const RemoteCall& call) {
  auto a = ReadArgs<std::string, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>(call);
  if (!a) return;
  const std::string& record = std::get<0>(*a);
  const std::string uniq = Uniq(sender.name);
  // The record must equal the sender's name exactly, since it is later handed to the opponent as
  // this player's record.
  if (record != sender.name || uniq.empty()) return;
  // Sent before MatchWaiting, so the confirmation goes out ahead of a possible start call.
  Reply(via, room, sender.id, MakeCall("AutomachFeedback", std::string(online::kServerKey), uniq, "registered"));
  // A player is queued once. Registering again is confirmed but keeps the first entry with its
  // wanted side, so nobody can be matched with themselves.
  const bool known = std::any_of(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.uniq == uniq; });
  if (!known) waiting_.push_back({via, room, sender.id, uniq, record, std::get<8>(*a)});
  MatchWaiting();
}

// An id that is not waiting, for example because it has just been matched, changes nothing.
void GameServer::AutomachCancel(const std::string& uniq) {
  std::erase_if(waiting_, [&](const Waiting& w) { return w.uniq == uniq; });
}

// Pairs players in order of arrival. It runs after each registration, so at most one player is
// left waiting.
void GameServer::MatchWaiting() {
  while (waiting_.size() >= 2) {
    // Copies, because the erase below would leave references to the first two elements dangling.
    const Waiting a = waiting_[0];
    const Waiting b = waiting_[1];
    waiting_.erase(waiting_.begin(), waiting_.begin() + 2);
    ++games_started_;
    // Kit slot 1..5 and cloud port 0..4 of the game; the first waiting player
    // plays white unless it asked for black.
    const int tnet_id = 1 + games_started_ % 5;
    const int ph_id = games_started_ % 5;
    const int a_side = a.wanted_side == -1 ? -1 : 1;
    constexpr int kMovemax = 0, kTotal = 10, kIncr = 0;
    // Each player is answered through its own relay and room, so the two may have registered on
    // different transports. The sides are opposite: if the first wants -1 it gets -1 and the
    // second gets 1.
    Reply(a.side, a.room, a.player,
          MakeCall("AutomachStartGame", a.uniq, b.record, kMovemax, kTotal, kIncr, tnet_id, ph_id, a_side, false));
    Reply(b.side, b.room, b.player,
          MakeCall("AutomachStartGame", b.uniq, a.record, kMovemax, kTotal, kIncr, tnet_id, ph_id, -a_side, false));
    platform::Log::Info("game-server: matched " + a.uniq + " and " + b.uniq);
  }
}

void GameServer::RelayChat(Side via, const std::string& room, const std::string& text) {
  // Lobby chat only: the kit's lobby channel or the cloud's lobby room.
  const bool lobby = via == Side::Kit ? room == kLobbyChannelRoom
                                      : room.size() >= 6 && room.compare(room.size() - 6, 6, kLobbyRoomSuffix) == 0;
  // The size test in the condition above keeps the subtraction from wrapping on short names. Chat
  // from other rooms is dropped.
  if (!lobby) return;
  // Goes to everyone in the sender's room on that relay, after the line has been cleaned.
  Reply(via, room, platform::net::kAllPlayers, MakeCall("ChatMessageFromServer", online::CleanChatLine(text)));
}
