// The stand-in server under attack over loopback: the real game-server program
// is started here (GAME_SERVER names another build of it), and raw TCP peers
// flood it.
//   Flood: peers join the lobby and never read, while others flood lobby chat,
//   registrations and lobby joins; the server's peak memory (VmHWM) is reported
//   and stays bounded whatever the flood's length.
//   LobbyJoin: with 2,000 players in the lobby, the time for one more to connect,
//   say hello and hold the whole player list.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <asio.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game_server_process.h"
#include "protocol/online_call.h"
#include "platform/core/log.h"
#include "platform/net/length_prefix.h"
#include "platform/net/relay_client.h"
#include "platform/net/relay_frame.h"
#include "platform/net/tcp_link.h"

namespace {

void Pump(asio::io_context& io, double seconds);

using platform::net::RelayFrame;
using platform::net::RelayOp;

// A raw peer: it writes frames itself and reads (and discards) what comes, or
// never reads at all.
class Peer {
 public:
  Peer(asio::io_context& io, int port, bool reads) : socket_(io) {
    socket_.open(asio::ip::tcp::v4());
    if (!reads) socket_.set_option(asio::socket_base::receive_buffer_size(4096));
    asio::error_code ec;
    socket_.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)}, ec);
    if (!ec && reads) Read();
  }
  void Send(const RelayFrame& f) {
    asio::error_code ec;
    asio::write(socket_, asio::buffer(platform::net::WithLength(platform::net::EncodeFrame(f))), ec);
  }
  void Hello(const std::string& name) { Send(platform::net::MakeFrame(RelayOp::Hello, 0, name)); }
  void Join(const std::string& room) {
    RelayFrame join = platform::net::MakeFrame(RelayOp::Join, 0, room);
    join.limit = 9999;
    Send(join);
  }
  void Call(platform::net::RemoteCall call) {
    RelayFrame f = platform::net::MakeFrame(RelayOp::Send, platform::net::kAllPlayers);
    f.call = std::move(call);
    Send(f);
  }

 private:
  void Read() {
    socket_.async_read_some(asio::buffer(buffer_), [this](const asio::error_code& ec, size_t count) {
      bytes_read += count;
      if (!ec) Read();
    });
  }

 public:
  static inline size_t bytes_read = 0;

 private:
  asio::ip::tcp::socket socket_;
  std::array<char, 65536> buffer_{};
};

// Runs the peers until nothing has arrived for a while: the server has sent
// all it had queued.
void PumpUntilQuiet(asio::io_context& io) {
  size_t seen = Peer::bytes_read - 1;
  while (seen != Peer::bytes_read) {
    seen = Peer::bytes_read;
    Pump(io, 0.2);
  }
}

void Pump(asio::io_context& io, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    io.restart();
    if (io.poll() == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// rounds: how long the flood goes on (each round: a chat line from every
// talker, a registration from every registrant, and a player joining and
// leaving the lobby).
void Flood(benchmark::State& state) {
  RaiseFileLimit();
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  const int rounds = static_cast<int>(state.range(0));
  constexpr int kSilent = 200, kTalkers = 10, kRegistrants = 10;
  for (auto _ : state) {
    ServerProcess server;
    if (server.kitPort() == 0) {
      state.SkipWithError("the game-server program did not start");
      return;
    }
    asio::io_context io;
    std::vector<std::unique_ptr<Peer>> silent, talkers, registrants;
    for (int i = 0; i < kSilent; ++i) {
      auto& p = *silent.emplace_back(std::make_unique<Peer>(io, server.kitPort(), false));
      p.Hello(Record('S', i));
      p.Join("tnet:1");
    }
    for (int i = 0; i < kTalkers; ++i) {
      auto& p = *talkers.emplace_back(std::make_unique<Peer>(io, server.kitPort(), true));
      p.Hello(Record('T', i));
      p.Join("tnet:1");
    }
    for (int i = 0; i < kRegistrants; ++i) {
      auto& p = *registrants.emplace_back(std::make_unique<Peer>(io, server.kitPort(), true));
      p.Hello(Record('R', i));
      p.Join("tnet:3");
    }
    Pump(io, 0.3);
    const long rss_before_kb = server.StatusKb("VmRSS");
    const std::string line = "[739E0E]Talker: [-][213033]" + std::string(170, 'x') + "[-]";
    for (int round = 0; round < rounds; ++round) {
      for (int i = 0; i < kTalkers; ++i) {
        talkers[i]->Call(online::MakeCall("ChatMessagesToServer2", line, Record('T', i).substr(0, 8)));
      }
      for (int i = 0; i < kRegistrants; ++i) {
        const std::string uniq = Record('R', i).substr(0, 8);
        registrants[i]->Call(online::MakeCall("RegisterRequestUniversal",
                                              "player_uniq=" + uniq + ";playerRaw=" + Record('R', i) + ";", true));
      }
      {
        Peer churn(io, server.kitPort(), false);
        churn.Hello(Record('C', round));
        churn.Join("tnet:1");
      }
      if (round % 20 == 0) Pump(io, 0.001);
    }
    Pump(io, 1.0);
    state.counters["server_peak_rss_MB"] = static_cast<double>(server.StatusKb("VmHWM")) / 1024.0;
    state.counters["server_rss_MB"] = static_cast<double>(server.StatusKb("VmRSS")) / 1024.0;
    state.counters["server_rss_at_start_MB"] = static_cast<double>(rss_before_kb) / 1024.0;
    state.counters["server_alive"] = server.alive() ? 1 : 0;
  }
}
BENCHMARK(Flood)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One more player joining a lobby of `members` players, on the real client.
void LobbyJoin(benchmark::State& state) {
  RaiseFileLimit();
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  const int members = static_cast<int>(state.range(0));
  ServerProcess server;
  if (server.kitPort() == 0) {
    state.SkipWithError("the game-server program did not start");
    return;
  }
  asio::io_context io;
  std::vector<std::unique_ptr<Peer>> lobby;
  for (int i = 0; i < members; ++i) {
    auto& p = *lobby.emplace_back(std::make_unique<Peer>(io, server.kitPort(), true));
    p.Hello(Record('L', i));
    p.Join("tnet:1");
    if (i % 100 == 0) Pump(io, 0.001);
  }
  PumpUntilQuiet(io);
  // The lobby's players read on a thread of their own, so that the time is the
  // server's and the newcomer's, not the reading of 2,000 sockets.
  auto guard = asio::make_work_guard(io);
  io.restart();
  std::thread readers([&] { io.run(); });
  int joined = 0, failed = 0, next = 0;
  for (auto _ : state) {
    platform::net::RelayClient newcomer{"newcomer"};
    bool done = false;
    newcomer.listener.on_connect = [&](bool ok, const std::string&) {
      if (ok) newcomer.Join("tnet:1", 9999, "");
      else done = true;
    };
    newcomer.listener.on_join = [&](bool, const std::string&) { done = true; };
    newcomer.listener.on_disconnect = [&] { done = true; };
    const auto start = std::chrono::steady_clock::now();
    newcomer.Connect("127.0.0.1", server.kitPort(), Record('N', next++), platform::net::OpenTcpLink);
    while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) newcomer.Poll();
    const bool whole = newcomer.inRoom() && newcomer.players().size() == static_cast<size_t>(members) + 2;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    (whole ? joined : failed)++;
    newcomer.Disconnect();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  guard.reset();
  io.stop();
  readers.join();
  state.counters["joined"] = joined;
  state.counters["failed"] = failed;
}
BENCHMARK(LobbyJoin)->Arg(100)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
