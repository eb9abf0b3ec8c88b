// The stand-in server under load over loopback: the real game-server program
// (GAME_SERVER names another build of it) serves N games at once beside M idle
// connections in the lobby. Each game is two scripted players on the kit: they
// ask for a match on their sides, answer the server's round, join their game's
// channel as a pair, and play Fool's mate with every move confirmed and a clock
// message a second. Reported: games finished, seconds per game (mean and
// slowest, from the first request to the last confirmation), the server's
// processor seconds and its peak memory. Every run ends within its deadline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game_server_process.h"
#include "protocol/online_call.h"
#include "platform/core/log.h"
#include "platform/net/relay_client.h"
#include "platform/net/relay_hub.h"
#include "platform/net/tcp_link.h"

namespace {

using Clock = std::chrono::steady_clock;
using platform::net::RelayClient;
using platform::net::RelayPlayer;
using platform::net::RemoteCall;

constexpr int kServerId = platform::net::RelayHub::kResidentId;
constexpr const char* kLobbyChannel = "tnet:1";
// The matching screens' channel while the lobby is on channel 1.
constexpr const char* kMatchingChannel = "tnet:5";
constexpr std::array<const char*, 4> kFoolsMate{"f2f3", "e7e5", "g2g4", "d8h4"};
constexpr double kDeadlineSeconds = 60.0;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One scripted player of a game.
class Bot {
 public:
  // A full record of 88 characters: the name the relay keeps.
  Bot(int port, int number, int side) : side_(side), record_(Record(side == 1 ? 'W' : 'B', number).substr(0, 88)) {
    uniq_ = record_.substr(0, 8);
    client_.listener.on_connect = [this](bool ok, const std::string&) {
      if (ok) client_.Join(kMatchingChannel, 9999, "");
    };
    client_.listener.on_join = [this](bool ok, const std::string&) { OnJoined(ok); };
    client_.listener.on_player_join = [this](const RelayPlayer&) { MaybeOpen(); };
    client_.listener.on_call = [this](const RelayPlayer& sender, const RemoteCall& call) { OnCall(sender, call); };
    start_ = Clock::now();
    client_.Connect("127.0.0.1", port, record_, platform::net::OpenTcpLink);
  }

  void Poll() {
    client_.Poll();
    if (playing_ && Since(last_clock_) >= 1.0) {
      last_clock_ = Clock::now();
      ToOpponent(online::MakeCall("RxPlayerTime3", 300.0f, 0.0f, uniq_, opponent_));
    }
  }
  bool done() const { return done_; }
  // How far it got: 0 not connected, 1 connected, 2 waiting, 3 matched, 4 in its game.
  int stage() const {
    if (playing_) return in_game_ ? 4 : 3;
    if (client_.inRoom()) return 2;
    return client_.isConnected() ? 1 : 0;
  }
  double seconds() const { return seconds_; }

 private:
  void OnJoined(bool ok) {
    if (!ok) return;
    if (!playing_) {
      client_.Send(kServerId, online::MakeCall("AutomachRegister", record_, 0, 15, 5, 45, 850, 2800, 0, side_));
      return;
    }
    in_game_ = true;
    MaybeOpen();
  }

  void OnCall(const RelayPlayer& sender, const RemoteCall& call) {
    if (call.name == "AutomachFeedback") {
      auto a = online::ReadArgs<std::string, std::string, std::string>(call);
      if (a && std::get<1>(*a) == uniq_ && std::get<2>(*a) == "game_request") {
        client_.Send(kServerId, online::MakeCall("AutomachFeedback", uniq_, std::string("SERVER"), "game_ready"));
      }
    } else if (call.name == "AutomachStartGame") {
      auto a = online::ReadArgs<std::string, std::string, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool>(
          call);
      if (!a || std::get<0>(*a) != uniq_ || playing_) return;
      opponent_ = std::get<1>(*a).substr(0, 8);
      playing_ = true;
      const int channel = std::get<5>(*a) * 10 + std::get<6>(*a);
      client_.JoinWithPartner("tnet:" + std::to_string(channel), opponent_);
    } else if (call.name == "RxMove2" && sender.id != kServerId) {
      auto a = online::ReadArgs<int32_t, std::string, std::string, std::string, std::string>(call);
      if (!a || std::get<4>(*a) != uniq_) return;
      const int ply = std::get<0>(*a);
      ToOpponent(online::MakeCall("RxMoveConfirmation", ply, opponent_));
      if (ply == next_ply_) {
        ++next_ply_;
        SendMove();
      }
      if (ply == static_cast<int>(kFoolsMate.size())) Finish();
    } else if (call.name == "RxMoveConfirmation") {
      auto a = online::ReadArgs<int32_t, std::string>(call);
      if (a && std::get<1>(*a) == uniq_ && std::get<0>(*a) == static_cast<int>(kFoolsMate.size())) Finish();
    }
  }

  // White opens once its opponent is in the game's channel.
  void MaybeOpen() {
    if (!in_game_ || side_ != 1 || next_ply_ != 1) return;
    const auto& players = client_.players();
    const bool partner_here = std::any_of(players.begin(), players.end(), [&](const RelayPlayer& p) {
      return p.name.compare(0, 8, opponent_) == 0;
    });
    if (partner_here) SendMove();
  }

  // The move of ply next_ply_ when it is this side's.
  void SendMove() {
    const int ply = next_ply_;
    if (ply > static_cast<int>(kFoolsMate.size()) || (ply % 2 == 1) != (side_ == 1)) return;
    ToOpponent(online::MakeCall("RxMove2", ply, std::string(kFoolsMate[static_cast<size_t>(ply - 1)]), std::string(),
                                uniq_, opponent_));
    ++next_ply_;
  }

  void ToOpponent(RemoteCall call) {
    for (const RelayPlayer& p : client_.players()) {
      if (p.name.compare(0, 8, opponent_) == 0) return client_.Send(p.id, std::move(call));
    }
  }

  void Finish() {
    if (done_) return;
    done_ = true;
    seconds_ = Since(start_);
  }

  RelayClient client_{"bot"};
  int side_;
  std::string record_, uniq_, opponent_;
  // Matched; in the game's channel.
  bool playing_ = false, in_game_ = false, done_ = false;
  int next_ply_ = 1;
  Clock::time_point start_, last_clock_;
  double seconds_ = 0.0;
};

// range(0): games at once; range(1): idle connections in the lobby.
void Load(benchmark::State& state) {
  RaiseFileLimit();
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  const int games = static_cast<int>(state.range(0));
  const int idle = static_cast<int>(state.range(1));
  for (auto _ : state) {
    ServerProcess server;
    if (server.kitPort() == 0) {
      state.SkipWithError("the game-server program did not start");
      return;
    }
    std::vector<std::unique_ptr<RelayClient>> lobby;
    for (int i = 0; i < idle; ++i) {
      auto& c = *lobby.emplace_back(std::make_unique<RelayClient>("idle"));
      c.listener.on_connect = [&c](bool ok, const std::string&) {
        if (ok) c.Join(kLobbyChannel, 9999, "");
      };
      c.Connect("127.0.0.1", server.kitPort(), Record('I', i), platform::net::OpenTcpLink);
      if (i % 50 == 0) {
        for (auto& l : lobby) l->Poll();
      }
    }
    // The lobby fills first: every join is told to everyone there. The games
    // start once the server has stopped working on it.
    const auto settle = Clock::now();
    for (double cpu = -1.0; Since(settle) < kDeadlineSeconds && server.CpuSeconds() != cpu;) {
      cpu = server.CpuSeconds();
      const auto slice = Clock::now();
      while (Since(slice) < 0.3) {
        for (auto& c : lobby) c->Poll();
      }
    }
    const double cpu_before = server.CpuSeconds();
    std::vector<std::unique_ptr<Bot>> bots;
    for (int i = 0; i < games; ++i) {
      bots.push_back(std::make_unique<Bot>(server.kitPort(), i, 1));
      bots.push_back(std::make_unique<Bot>(server.kitPort(), i, -1));
    }
    const auto start = Clock::now();
    size_t finished = 0;
    while (finished < bots.size() && Since(start) < kDeadlineSeconds) {
      for (auto& b : bots) b->Poll();
      for (auto& c : lobby) c->Poll();
      finished = static_cast<size_t>(std::count_if(bots.begin(), bots.end(), [](const auto& b) { return b->done(); }));
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::array<int, 5> stages{};
    for (const auto& b : bots) {
      if (!b->done()) ++stages[static_cast<size_t>(b->stage())];
    }
    // Where the players of unfinished games stopped, to tell a lost match from a stalled game.
    if (finished < bots.size()) {
      std::fprintf(stderr, "unfinished players: %d unconnected, %d connected, %d waiting, %d matched, %d in a game\n",
                   stages[0], stages[1], stages[2], stages[3], stages[4]);
    }
    double total = 0.0, slowest = 0.0;
    for (const auto& b : bots) {
      if (!b->done()) continue;
      total += b->seconds();
      slowest = std::max(slowest, b->seconds());
    }
    state.counters["games_finished"] = static_cast<double>(finished / 2);
    state.counters["games_started"] = games;
    state.counters["seconds_per_game_mean"] = finished > 0 ? total / static_cast<double>(finished) : 0.0;
    state.counters["seconds_per_game_slowest"] = slowest;
    state.counters["server_cpu_s"] = server.CpuSeconds() - cpu_before;
    state.counters["server_peak_rss_MB"] = static_cast<double>(server.StatusKb("VmHWM")) / 1024.0;
    state.counters["server_alive"] = server.alive() ? 1 : 0;
  }
}
BENCHMARK(Load)
    ->Args({10, 0})
    ->Args({100, 0})
    ->Args({100, 1000})
    ->ArgNames({"games", "idle"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
