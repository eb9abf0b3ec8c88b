/*
 * Acts as the resident server player on two relay hubs and answers registration, engine moves,
 * matchmaking and lobby chat. A hub passes each call to OnCall, which builds the sender's address
 * from transport, room and player id and dispatches on the call name. Calls that name a player are
 * dropped unless that player is the sender, and answers return through Reply. Whatever changes the
 * matching queue is followed by SendMatching, which sends out the results. Engine answers may
 * arrive later, so their callbacks check alive_ first. Both hubs must outlive the server, whose
 * destructor still calls them.
 */
#include "server/game_server.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "protocol/chat_line.h"
#include "protocol/key_value_items.h"
#include "protocol/online_call.h"
#include "protocol/player_record.h"
#include "protocol/registration_answer_keys.h"
#include "protocol/server_calls.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace calls = online::server_calls;
namespace keys = registration_answer_keys;
using online::MakeCall;
using online::ReadArgs;
using platform::net::RelayHub;
using platform::net::RelayPlayer;
using platform::net::RemoteCall;
using matching::Address;
using matching::Transport;

namespace {

constexpr const char* kLobbyRoomSuffix = "/Lobby";
constexpr const char* kLobbyChannelRoom = "tnet:1";
// Requests with this ply number are neither answered from last_answer_ nor stored there, so each
// one is searched unless the same request is still running.
constexpr int kEchoPly = -999;

std::string Uniq(const std::string& record) { return player_record::Uniq(record).value_or(""); }

// The value of key in a "key=value;" request, or "".
std::string RequestValue(const std::string& request, const std::string& key) {
  return key_value_items::Lookup(key_value_items::Items(request), key).value_or("");
}

// The answer with every item of `overrides` in place of the item of its key, or
// added when the answer has none.
std::string WithItems(const std::string& answer, const std::vector<std::string>& overrides) {
  std::vector<std::string> items = key_value_items::Items(answer);
  // The separator that ends the last item opens no further one.
  if (!items.empty() && items.back().empty()) items.pop_back();
  for (const std::string& item : overrides) {
    // The key keeps its '=', so an override of "ads=0" cannot hit an item such as "ads_x=1".
    // Overrides must therefore be written as key=value.
    const std::string key = item.substr(0, item.find('=') + 1);
    auto it = std::find_if(items.begin(), items.end(), [&](const std::string& i) { return i.rfind(key, 0) == 0; });
    if (it != items.end()) *it = item;
    else items.push_back(item);
  }
  std::string joined;
  for (const std::string& item : items) joined += item + ";";
  return joined;
}

// The separators keep the parts apart: without them, ply 1 with a text starting in "2" would give
// the same key as ply 12 with the rest of that text.
std::string SearchKey(const std::string& player, int move_num, const std::string& fen) {
  return player + "\n" + std::to_string(move_num) + "\n" + fen;
}

}  // namespace

// The parameter settings is moved from first, so the later initializers read settings_, which has
// to be declared before them. Without a poster the pool gets no threads, and searches run inside
// Submit.
GameServer::GameServer(RelayHub& kit, RelayHub& cloud, Settings settings, EnginePool::Post post)
    : kit_(kit),
      cloud_(cloud),
      settings_(std::move(settings)),
      answer_(WithItems(RegistrationAnswer(), settings_.answer_items)),
      queue_(settings_.matching),
      chat_(settings_.chat),
      engines_(post ? settings_.engine_threads : 0, post) {
  // Names are player records: cleaned as a device writes them, one player per
  // unique id, and nobody passes for the server.
  RelayHub::NameRules rules;
  rules.clean = [](std::string_view name) { return player_record::CleanRecord(name); };
  rules.identity = [](std::string_view name) { return player_record::Uniq(name).value_or(""); };
  rules.passes_for_resident = [](std::string_view name) { return online::PassesForServer(name); };
  for (Transport via : {Transport::Kit, Transport::Cloud}) {
    RelayHub& hub = Hub(via);
    hub.SetNameRules(rules);
    // Each hub gets its own handlers with the transport captured, since a room and a player id
    // alone do not say which hub a reply must take.
    hub.SetResident(online::ServerRecord(), [this, via](const std::string& room, const RelayPlayer& s,
                                                          const RemoteCall& c) { OnCall(via, room, s, c); });
    hub.SetResidentLeaveHandler([this, via](const std::string& room, const RelayPlayer& p) {
      queue_.Left({via, room, p.id});
      SendMatching();
    });
  }
}

GameServer::GameServer(RelayHub& kit, RelayHub& cloud) : GameServer(kit, cloud, Settings{}) {}

// The hubs' handlers capture this, so they are removed before the members go. Search callbacks
// already posted cannot be taken back; they hold alive_ themselves and return once it reads false.
GameServer::~GameServer() {
  *alive_ = false;
  for (RelayHub* hub : {&kit_, &cloud_}) {
    hub->SetNameRules({});
    hub->SetResident("", nullptr);
    hub->SetResidentLeaveHandler(nullptr);
  }
}

// The matching queue and the chat limiter both get their times from here. A clock given in the
// settings must count seconds and not run backwards, as the limiter adds allowance for the
// difference between two calls.
double GameServer::Now() const {
  if (settings_.clock) return settings_.clock();
  return platform::SystemClock().MonotonicSeconds();
}

std::string GameServer::RegistrationAnswer() {
  // The stand-in values of every key.
  static const std::pair<const char*, const char*> kItems[] = {
      {keys::nettype_priority, "1"},
      {keys::chat_sessioned_ban, "false"},
      {keys::penalty_points, "10"},
      {keys::ads_fs2_beforeGO_enabled, "false"},
      {keys::automach_tWait, "30"},
      {keys::location_country, ""},
      {keys::location_city, ""},
      {keys::location_lat, "0"},
      {keys::location_lon, "0"},
      {keys::disconnection_timeout_tn, "0"},
      {keys::disconnection_timeout_self, "90"},
      {keys::disconnection_timeout_opponent, "180"},
      {keys::backup_timeout, "60"},
      {keys::time_startup_delay, "0"},
      {keys::rate_notification_period, "0"},
      {keys::chat_useServerside, "1"},
      {keys::powersave_framerate, "10"},
      {keys::ads_fs2_interval, "0"},
      {keys::ads_banner_enabled, "0"},
      {keys::engine_shredder_ok, "1"},
      {keys::engine_orlek_ok, "1"},
      {keys::engine_default_overrideLevel, "6"},
      {keys::tn_override_lobby_channel, "0"},
      {keys::tn_separate_online_channel, "true"},
      {keys::chat_ingame_disabled, "false"},
      {keys::fb_disabled, "false"},
      {keys::visual_disable_shadows, "false"},
      {keys::gameversion_production, "true"},
      {keys::ostat_res, "false"},
      {keys::chat_requre_fb, "false"},
      {keys::automach_available, "true"},
      {keys::notificationRate_skipAds, "false"},
      {keys::report_short_mode, "false"},
      {keys::location_lang_id, "0"},
      {keys::ads_fs1_cache_cb, "false"},
      {keys::ads_fs1_cache_admob, "false"},
      {keys::ads_fs1_cache_velmoAds, "false"},
      {keys::ads_fs2_cache_cb, "false"},
      {keys::ads_fs2_cache_admob, "false"},
      {keys::ads_fs2_cache_velmoAds, "false"},
      {keys::enable_log_feedback, "false"},
      {keys::lobby_list_timeout, "0"},
      {keys::appVersion_latest, "8"},
      {keys::appVersion_latest_formated, "2.85"},
      {keys::ads_fs1_enabled, "0"},
      {keys::ads_fs1_type, "1"},
      {keys::ads_fs1_interval, "3"},
      {keys::ads_fs2_enabled, "0"},
      {keys::ads_fs2_type, "1"},
      {keys::reportLogs, "false"},
      {keys::ph_forbidden, "false"},
      {keys::server_main_ip, ""},
      {keys::server_backup_ip, ""},
  };
  // This compares the counts, so a key added to kAll without a value here stops the build.
  static_assert(std::size(kItems) == std::size(keys::kAll), "a value for every key");
  std::string answer;
  for (const auto& [key, value] : kItems) answer += key_value_items::Item(key, value);
  return answer;
}

// Engine 2 is given a rating: 1200 makes 400 / 400 + 1 = 2 and 2400 makes 5. The others are given
// a level: 6 makes 4 and 9 makes 5. Integer division drops the remainder, and the clamp holds
// extremes within 1..5, so a rating of 500 gives 1 and 4000 gives 5.
int GameServer::EngineDepth(int engine_id, int elo_or_level) {
  if (engine_id == 2) return std::clamp((elo_or_level - 800) / 400 + 1, 1, 5);
  return std::clamp(elo_or_level / 2 + 1, 1, 5);
}

void GameServer::Reply(const Address& to, const RemoteCall& call) { Hub(to.via).ResidentSend(to.room, to.player, call); }

// A call with an unknown name, or with arguments that do not fit its name, ends without a reply.
void GameServer::OnCall(Transport via, const std::string& room, const RelayPlayer& sender, const RemoteCall& call) {
  const Address from{via, room, sender.id};
  if (call.name == calls::kRegisterRequest) return Register(from, sender, call);
  if (call.name == calls::kMoveRequest) return EngineAnswer(from, sender, call);
  if (call.name == calls::kAutomatchRegister) return AutomachRegister(from, sender, call);
  if (call.name == calls::kAutomatchFeedback) return AutomachFeedback(sender, call);
  if (call.name == calls::kLobbyChat) {
    auto a = ReadArgs<std::string, std::string>(call);
    if (a && std::get<1>(*a) == Uniq(sender.name)) RelayChat(from, sender, std::get<0>(*a));
    return;
  }
  // This form carries only the text, so there is no id to compare; the limit is counted on the
  // sender's own name.
  if (call.name == calls::kLobbyChatCloud) {
    if (auto a = ReadArgs<std::string>(call)) RelayChat(from, sender, std::get<0>(*a));
  }
}

void GameServer::Register(const Address& from, const RelayPlayer& sender, const RemoteCall& call) {
  std::string request;
  // The request comes in two shapes, a text with a flag or a text alone. The flag is not used.
  if (auto kit = ReadArgs<std::string, bool>(call)) request = std::get<0>(*kit);
  else if (auto cloud = ReadArgs<std::string>(call)) request = std::get<0>(*cloud);
  else return;
  // Both tests are needed: a request without player_uniq reads as "", which would equal an empty
  // id.
  const std::string uniq = Uniq(sender.name);
  // The request must speak for the player who sent it.
  if (uniq.empty() || RequestValue(request, "player_uniq") != uniq) {
    platform::Log::Warning("game-server: registration that names another player ignored");
    return;
  }
  platform::Log::Info("game-server: registered " + player_record::CleanText(uniq));
  Reply(from, MakeCall(calls::kRegisterAnswer, uniq, answer_));
}

// A request is answered from last_answer_, joined to a running search, or starts a new one. Say a
// player asks about ply 12 through the kit, which starts a search. The same question through the
// cloud before it ends only adds a second address, and both get the move. Asked once more
// afterwards, the stored move is sent without a search.
void GameServer::EngineAnswer(const Address& from, const RelayPlayer& sender, const RemoteCall& call) {
  auto a = ReadArgs<int32_t, int32_t, int32_t, std::string, std::string, std::string>(call);
  if (!a) return;
  auto& [engine_id, elo, move_num, fen, player, threefold] = *a;
  if (player != Uniq(sender.name) || (engine_id != 2 && engine_id != 3 && engine_id != 999)) return;
  // The answer to the same position of the same ply again, as its other copy
  // asks; a new game of the same player asks about another position.
  auto cached = last_answer_.find(player);
  if (move_num != kEchoPly && cached != last_answer_.end() && cached->second.move_num == move_num &&
      cached->second.fen == fen) {
    return Reply(from, MakeCall(calls::kMoveAnswer, move_num, player, cached->second.move));
  }
  const std::string key = SearchKey(player, move_num, fen);
  auto [pending, fresh] = searching_.try_emplace(key, Pending{move_num, fen, {}});
  // Must come before Submit: without workers the callback runs inside it, answers the waiting
  // addresses and erases the entry, so pending must not be used afterwards.
  pending->second.waiting.push_back(from);
  if (!fresh) return;
  // The seed depends on the ply alone, so searching the same ply again starts from the same seed.
  EnginePool::Search search{fen, threefold, EngineDepth(engine_id, elo), static_cast<uint32_t>(move_num) * 2654435761u};
  // The key and the player are copied in, since the arguments they come from are gone when a
  // worker's answer arrives.
  const bool queued = engines_.Submit(search, [this, alive = alive_, key, player = player](const std::string& answer) {
    if (!*alive) return;
    auto it = searching_.find(key);
    if (it == searching_.end()) return;
    // Moved out before the erase, which would destroy the waiting list that the replies still
    // need.
    const Pending done = std::move(it->second);
    searching_.erase(it);
    // The entry is already erased, so after an empty answer the player's next request starts a new
    // search.
    if (answer.empty()) return;
    // One answer is kept per player; a newer one replaces it, so the map grows with the players
    // and not with their moves.
    if (done.move_num != kEchoPly) last_answer_[player] = {done.move_num, done.fen, answer};
    for (const Address& to : done.waiting) {
      Reply(to, MakeCall(calls::kMoveAnswer, done.move_num, player, answer));
    }
  });
  if (!queued) {
    // Without this erase, later requests for the position would join a search that never runs and
    // would get no answer.
    searching_.erase(key);
    platform::Log::Warning("game-server: engine queue full, a search of " + player_record::CleanText(player) +
                           " waits for its next request");
  }
}

void GameServer::AutomachRegister(const Address& from, const RelayPlayer& sender, const RemoteCall& call) {
  auto a = ReadArgs<std::string, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>(call);
  if (!a) return;
  auto& [record, movemax_min, movemax_max, total_min, total_max, elo_min, elo_max, lan, side] = *a;
  if (record != sender.name) return;
  // The ranges come from the device, so MakeRequest checks them before anything reaches the queue.
  const auto request =
      matching::MakeRequest(record, {movemax_min, movemax_max, total_min, total_max, elo_min, elo_max, lan}, side);
  if (!request) {
    platform::Log::Warning("game-server: matching request with ranges out of bounds ignored");
    return;
  }
  const auto added = queue_.Add(*request, from, Now());
  if (added == matching::MatchQueue::Added::Queued) {
    const matching::Filter& f = request->filter;
    platform::Log::Info("game-server: " + player_record::CleanText(request->uniq) + " waits, side " +
                        std::to_string(side) + ", rating " + std::to_string(request->elo) + ", per move " +
                        std::to_string(f.movemax_min) + ".." + std::to_string(f.movemax_max) + ", limit " +
                        std::to_string(f.total_min) + ".." + std::to_string(f.total_max) + ", opponent " +
                        std::to_string(f.elo_min) + ".." + std::to_string(f.elo_max) + ", stability " +
                        std::to_string(f.lan));
  }
  // A repeated registration gets no second confirmation. SendMatching comes after these replies,
  // so the player reads the confirmation before any game request that this registration brings
  // about.
  if (added != matching::MatchQueue::Added::Duplicate) {
    Reply(from, MakeCall(calls::kAutomatchFeedback, std::string(online::kServerKey), request->uniq,
                         calls::kWordRegistered));
    Reply(from, MakeCall(calls::kAutomatchPlayerCount, request->uniq, static_cast<int>(queue_.waitingCount())));
  }
  SendMatching();
}

void GameServer::AutomachFeedback(const RelayPlayer& sender, const RemoteCall& call) {
  auto a = ReadArgs<std::string, std::string, std::string>(call);
  if (!a) return;
  auto& [from, target, word] = *a;
  if (from != Uniq(sender.name) || target != online::kServerKey) return;
  // Both calls use the id checked above, so players can cancel or confirm for themselves only.
  // Other words leave the queue as it is.
  if (word == calls::kWordCancel) queue_.Cancel(from);
  else if (word == calls::kWordGameReady) queue_.Ready(from, Now());
  SendMatching();
}

// While no calls arrive, this is how the queue learns that time has passed, so it has to be called
// regularly.
void GameServer::Tick() {
  queue_.Tick(Now());
  SendMatching();
}

// Sends out what the queue has decided: game requests first, then the starts of matched games. A
// player known at several addresses is told at each of them, through the hub that address belongs
// to.
void GameServer::SendMatching() {
  for (const matching::Ask& ask : queue_.TakeAsks()) {
    for (const Address& to : ask.addresses) {
      Reply(to, MakeCall(calls::kAutomatchFeedback, std::string(online::kServerKey), ask.uniq,
                         calls::kWordGameRequest));
    }
  }
  for (const matching::Game& game : queue_.TakeGames()) {
    ++games_started_;
    // Kit slot 1..5 and cloud port 0..4 of the game; every game has a room of its own.
    const int tnet_id = 1 + games_started_ % 5;
    // The counter has already been raised: game 1 gets slot 2 and port 1, game 5 gets slot 1 and
    // port 0, and game 6 has the numbers of game 1 again.
    const int ph_id = games_started_ % 5;
    constexpr int kIncr = 0;
    // Each player gets the opponent's record and their own side, 1 for white and -1 for black.
    // Times, slot and port are the same in both messages, so the two devices set up the same game.
    const auto tell = [&](const matching::Player& p, const matching::Player& opponent, int side) {
      for (const Address& to : p.addresses) {
        Reply(to, MakeCall(calls::kAutomatchStartGame, p.request.uniq, opponent.request.record, game.time.movemax,
                           game.time.total, kIncr, tnet_id, ph_id, side, false));
      }
    };
    tell(game.white, game.black, 1);
    tell(game.black, game.white, -1);
    platform::Log::Info("game-server: matched " + player_record::CleanText(game.white.request.uniq) + " (white) and " +
                        player_record::CleanText(game.black.request.uniq));
  }
}

void GameServer::RelayChat(const Address& from, const RelayPlayer& sender, const std::string& text) {
  // Lobby chat only: the kit's lobby channel or the cloud's lobby room.
  const std::string& room = from.room;
  const bool lobby = from.via == Transport::Kit ? room == kLobbyChannelRoom : room.ends_with(kLobbyRoomSuffix);
  // The room is tested first, so a line sent outside the lobby spends none of the sender's
  // allowance.
  if (!lobby || !chat_.Allow(Uniq(sender.name), Now())) return;
  // The line goes to everyone in the sender's room on the sender's hub; the other hub's lobby does
  // not get it.
  Reply({from.via, room, platform::net::kAllPlayers}, MakeCall(calls::kLobbyChatRelayed, online::CleanChatLine(text)));
}
