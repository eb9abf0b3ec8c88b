// The stand-in game server on loopback TCP:
//   game-server [--host H] [--port N] [--cloud-port M] [--seconds S]
//               [--max-connections C] [--max-queued-bytes B]
//               [--engine-threads T] [--chat-burst L] [--chat-refill R]
//               [--answer key=value]...
// Serves the networking kit on port N (default 5227) and the cloud rooms on port
// M (default 5055); port 0 picks a free port. Each relay serves at most C
// connections and holds at most B bytes for a peer that does not read. Engine
// searches run on T worker threads (default 2); a sender's lobby chat may come
// L lines at once and one more every R seconds (default 5 and 2). Each --answer
// replaces or adds an item of the registration answer (time-outs for a test,
// say). Prints "game-server kit=N cloud=M" once it listens, then runs until
// interrupted (or for S seconds).
#include <asio.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/game_server.h"
#include "platform/core/log.h"
#include "platform/net/relay_hub.h"
#include "platform/net/tcp_relay_server.h"

namespace {

struct Options {
  std::string host = "127.0.0.1";
  int kit_port = 5227;
  int cloud_port = 5055;
  int seconds = 0;  // 0: until interrupted
  platform::net::TcpRelaySettings relay;
  GameServer::Settings server;
};

std::optional<int> ParseInt(std::string_view text, int low, int high) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
  return value;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    std::optional<int> number;
    if (arg == "--host") {
      o.host = std::string(value);
      continue;
    }
    if (arg == "--answer") {
      if (value.find('=') == std::string_view::npos || value.find(';') != std::string_view::npos) return std::nullopt;
      o.server.answer_items.emplace_back(value);
      continue;
    }
    if (arg == "--port") number = ParseInt(value, 0, 65535), o.kit_port = number.value_or(-1);
    else if (arg == "--cloud-port") number = ParseInt(value, 0, 65535), o.cloud_port = number.value_or(-1);
    else if (arg == "--seconds") number = ParseInt(value, 1, 86400), o.seconds = number.value_or(-1);
    else if (arg == "--engine-threads") number = ParseInt(value, 0, 64), o.server.engine_threads = number.value_or(0);
    else if (arg == "--chat-burst") number = ParseInt(value, 1, 1000), o.server.chat.burst = number.value_or(1);
    else if (arg == "--chat-refill") number = ParseInt(value, 0, 3600), o.server.chat.refill_seconds = number.value_or(0);
    else if (arg == "--max-connections") {
      number = ParseInt(value, 1, 1'000'000), o.relay.max_connections = static_cast<size_t>(number.value_or(0));
    } else if (arg == "--max-queued-bytes") {
      number = ParseInt(value, 4096, 1 << 30), o.relay.max_queued_bytes = static_cast<size_t>(number.value_or(0));
    }
    if (!number) return std::nullopt;
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr,
                 "usage: game-server [--host H] [--port N] [--cloud-port M] [--seconds S]\n"
                 "                   [--max-connections C] [--max-queued-bytes B] [--engine-threads T]\n"
                 "                   [--chat-burst L] [--chat-refill R] [--answer key=value]...\n");
    return 2;
  }
  try {
    asio::io_context io;
    platform::net::RelayHub kit_hub("kit relay");
    platform::net::RelayHub cloud_hub("cloud relay");
    // Finished searches come back to the thread that runs the relays.
    GameServer server(kit_hub, cloud_hub, options->server, [&io](std::function<void()> task) {
      asio::post(io, std::move(task));
    });
    platform::net::TcpRelayServer kit(io, kit_hub, options->host, options->kit_port, options->relay);
    platform::net::TcpRelayServer cloud(io, cloud_hub, options->host, options->cloud_port, options->relay);
    asio::signal_set signals(io, SIGINT, SIGTERM);
    signals.async_wait([&](const asio::error_code&, int) { io.stop(); });
    // The matching round's time-outs, once a second.
    asio::steady_timer tick(io);
    std::function<void()> schedule = [&] {
      tick.expires_after(std::chrono::seconds(1));
      tick.async_wait([&](const asio::error_code& ec) {
        if (ec) return;
        server.Tick();
        schedule();
      });
    };
    schedule();
    std::printf("game-server kit=%d cloud=%d\n", kit.port(), cloud.port());
    std::fflush(stdout);
    if (options->seconds > 0) {
      io.run_for(std::chrono::seconds(options->seconds));
    } else {
      io.run();
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
