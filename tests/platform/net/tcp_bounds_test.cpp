// What a TCP relay spends on one peer is bounded: the bytes it holds for a peer
// that does not read, the buffer of a frame that has only announced itself, the
// time it waits for a frame or a hello, and the number of connections. Each
// bound drops the peer with a log line and the others go on.
#include <gtest/gtest.h>

#include <asio.hpp>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/rate_limited_log.h"
#include "platform/net/frame_assembler.h"
#include "platform/net/length_prefix.h"
#include "platform/net/relay_client.h"
#include "platform/net/relay_frame.h"
#include "platform/net/relay_hub.h"
#include "platform/net/tcp_link.h"
#include "platform/net/tcp_relay_server.h"

namespace platform::net {
namespace {

TEST(FrameAssembler, CutsFramesAtAnyChunkBoundary) {
  const std::string stream = WithLength("first") + WithLength(std::string(3000, 'x')) + WithLength("last");
  for (size_t chunk : {size_t{1}, size_t{3}, size_t{7}, size_t{4096}}) {
    FrameAssembler frames;
    std::vector<std::string> out;
    for (size_t at = 0; at < stream.size(); at += chunk) {
      ASSERT_TRUE(frames.Add(std::string_view(stream).substr(at, chunk), out));
    }
    ASSERT_EQ(out.size(), 3u) << "chunks of " << chunk;
    EXPECT_EQ(out[0], "first");
    EXPECT_EQ(out[1], std::string(3000, 'x'));
    EXPECT_EQ(out[2], "last");
    EXPECT_FALSE(frames.midFrame());
  }
}

TEST(FrameAssembler, HoldsOnlyWhatArrivedAndRefusesAnOversizedHeader) {
  FrameAssembler frames;
  std::vector<std::string> out;
  ASSERT_TRUE(frames.Add(std::string_view(reinterpret_cast<const char*>(EncodeLength(kMaxFrameBytes).data()), 4), out));
  EXPECT_TRUE(frames.midFrame());
  EXPECT_LT(frames.bufferedBytes(), size_t{1024}) << "the announced size is not reserved";
  FrameAssembler oversized;
  const LengthHeader big = EncodeLength(kMaxFrameBytes + 1);
  EXPECT_FALSE(oversized.Add(std::string_view(reinterpret_cast<const char*>(big.data()), 4), out));
  EXPECT_EQ(oversized.refusedSize(), kMaxFrameBytes + 1);
  EXPECT_TRUE(out.empty());
}

TEST(RateLimitedLog, WritesOncePerIntervalAndCountsWhatItHeldBack) {
  double now = 0.0;
  RateLimitedLog limited(5.0, [&] { return now; });
  LogCapture log;
  for (int i = 0; i < 100; ++i) limited.Warning("accept failed");
  EXPECT_EQ(log.Count("accept failed"), 1u);
  now = 5.0;
  limited.Warning("accept failed");
  EXPECT_EQ(log.Count("accept failed"), 2u);
  EXPECT_TRUE(log.Contains("99 more like it held back"));
}

std::string Greeting(const std::string& name = "slow") {
  return WithLength(EncodeFrame(MakeFrame(RelayOp::Hello, 0, name)));
}

// A relay with tight bounds on a free loopback port; raw sockets are the peers.
class TcpBounds : public ::testing::Test {
 protected:
  // Short time-outs, or ones no test waits for.
  static TcpRelaySettings Tight(double timeout_seconds = 0.2) {
    TcpRelaySettings s;
    s.max_connections = 4;
    s.max_queued_bytes = 64 * 1024;
    s.frame_timeout_seconds = timeout_seconds;
    s.hello_timeout_seconds = timeout_seconds;
    return s;
  }
  void Serve(TcpRelaySettings settings) { server = std::make_unique<TcpRelayServer>(io, hub, "127.0.0.1", 0, settings); }
  void SetUp() override { Serve(Tight()); }
  asio::ip::tcp::socket Raw() {
    asio::ip::tcp::socket raw(raw_io);
    raw.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server->port())});
    return raw;
  }
  void Send(asio::ip::tcp::socket& raw, const RelayFrame& f) { asio::write(raw, asio::buffer(WithLength(EncodeFrame(f)))); }
  // Runs the relay until done() holds, for at most five seconds.
  bool RunUntil(const std::function<bool()>& done, const std::function<void()>& each = {}) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
      io.restart();
      io.poll();
      if (each) each();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  asio::io_context io;
  asio::io_context raw_io;
  RelayHub hub{"relay"};
  std::unique_ptr<TcpRelayServer> server;
};

TEST_F(TcpBounds, APeerThatDoesNotReadIsDroppedOnceItsQueuePassesTheCap) {
  // The silent peer joins the room and never reads; a small receive buffer
  // keeps the kernel from soaking up the flood.
  asio::ip::tcp::socket silent(raw_io);
  silent.open(asio::ip::tcp::v4());
  silent.set_option(asio::socket_base::receive_buffer_size(4096));
  silent.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server->port())});
  Send(silent, MakeFrame(RelayOp::Hello, 0, "silent"));
  Send(silent, [] {
    RelayFrame join = MakeFrame(RelayOp::Join, 0, "lobby");
    join.limit = 9999;
    return join;
  }());
  RelayClient flooder{"flooder"};
  flooder.Connect("127.0.0.1", server->port(), "flooder", OpenTcpLink);
  ASSERT_TRUE(RunUntil([&] { return flooder.isConnected(); }, [&] { flooder.Poll(); }));
  flooder.Join("lobby", 9999, "");
  ASSERT_TRUE(RunUntil([&] { return flooder.inRoom() && flooder.players().size() == 2; }, [&] { flooder.Poll(); }));

  LogCapture log;
  const RemoteCall line{"ChatMessage", {std::string(4000, 'x')}};
  ASSERT_TRUE(RunUntil([&] { return log.Contains("does not read"); }, [&] {
    for (int i = 0; i < 20; ++i) flooder.Send(kAllPlayers, line);
    flooder.Poll();
  }));
  EXPECT_TRUE(RunUntil([&] { return hub.connectionCount() == 1; }, [&] { flooder.Poll(); }));
  EXPECT_LT(server->bufferedBytes(), size_t{4 * 64 * 1024}) << "what was queued for the dropped peer is gone";
  EXPECT_TRUE(flooder.isConnected()) << "the reader goes on";
}

struct Stall {
  const char* name;
  std::string bytes;  // sent, and then nothing more
  const char* log_fragment;
};
void PrintTo(const Stall& s, std::ostream* os) { *os << s.name; }

class TcpStall : public TcpBounds, public ::testing::WithParamInterface<Stall> {};

TEST_P(TcpStall, TimesOutWithALogLine) {
  LogCapture log;
  auto raw = Raw();
  if (!GetParam().bytes.empty()) asio::write(raw, asio::buffer(GetParam().bytes));
  ASSERT_TRUE(RunUntil([&] { return hub.connectionCount() == 1; }));
  EXPECT_TRUE(RunUntil([&] { return hub.connectionCount() == 0; }));
  EXPECT_TRUE(log.Contains(GetParam().log_fragment));
}

INSTANTIATE_TEST_SUITE_P(
    Peers, TcpStall,
    ::testing::Values(Stall{"silent_from_the_start", "", "never said hello"},
                      Stall{"half_a_header", std::string("\x10\x00", 2), "never said hello"},
                      Stall{"greeted_then_half_a_header", Greeting() + std::string("\x10\x00", 2), "left a frame unfinished"},
                      Stall{"greeted_then_half_a_body", Greeting() + std::string("\x10\x00\x00\x00" "abc", 7),
                            "left a frame unfinished"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TcpBounds, AHeaderAloneDoesNotReserveTheSizeItAnnounces) {
  Serve(Tight(60.0));
  std::vector<asio::ip::tcp::socket> peers;
  for (int i = 0; i < 3; ++i) {
    peers.push_back(Raw());
    asio::write(peers.back(), asio::buffer(Greeting("peer" + std::to_string(i)) + std::string("\xff\xff\x00\x00", 4)));
  }
  ASSERT_TRUE(RunUntil([&] { return hub.greeted(2) && hub.greeted(3) && hub.greeted(4); }));
  EXPECT_LT(server->bufferedBytes(), size_t{3 * 1024}) << "three headers announced 64 KB each";
}

TEST_F(TcpBounds, ConnectionsPastTheLimitAreClosedAtOnce) {
  Serve(Tight(60.0));
  LogCapture log;
  std::vector<asio::ip::tcp::socket> peers;
  for (int i = 0; i < 4; ++i) peers.push_back(Raw());
  ASSERT_TRUE(RunUntil([&] { return server->sessionCount() == 4; }));
  auto extra = Raw();
  ASSERT_TRUE(RunUntil([&] { return log.Contains("4 connections open, refusing"); }));
  char byte = 0;
  asio::error_code ec;
  extra.read_some(asio::buffer(&byte, 1), ec);
  EXPECT_EQ(ec, asio::error::eof);
  EXPECT_EQ(server->sessionCount(), 4u);
}

size_t OpenDescriptors() {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                           std::filesystem::directory_iterator()));
}

// With no file descriptor left, every accept fails at once; the relay pauses
// (longer each time) instead of trying again in a loop, and serves the waiting
// peers once descriptors are free.
TEST_F(TcpBounds, FailedAcceptsPauseInsteadOfSpinning) {
  Serve(Tight(60.0));
  std::vector<asio::ip::tcp::socket> waiting;
  for (int i = 0; i < 3; ++i) waiting.push_back(Raw());
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
  LogCapture log;
  rlimit none = before;
  none.rlim_cur = OpenDescriptors() - 1;  // the listing itself held one
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (std::chrono::steady_clock::now() < until) {
    io.restart();
    io.poll();
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_GE(server->acceptFailures(), 1u);
  EXPECT_LE(server->acceptFailures(), 8u) << "pauses of 50, 100, 200, 400 ms fill half a second";
  EXPECT_EQ(log.Count("accept failed"), 1u) << "the repeated line is held back";
  EXPECT_TRUE(RunUntil([&] { return server->sessionCount() == 3; }));
}

// Over TCP the relay may hear the new connection before it sees the old one
// close; the token the client keeps still proves it is the same client.
TEST_F(TcpBounds, AClientThatReconnectsAtOnceKeepsItsName) {
  Serve(Tight(60.0));
  RelayClient client{"client"};
  for (int i = 0; i < 5; ++i) {
    client.Connect("127.0.0.1", server->port(), "alice", OpenTcpLink);
    ASSERT_TRUE(RunUntil([&] { return client.isConnected(); }, [&] { client.Poll(); })) << "connection " << i;
  }
  EXPECT_TRUE(RunUntil([&] { return hub.connectionCount() == 1; }, [&] { client.Poll(); }));
  RelayClient other{"other"};
  other.Connect("127.0.0.1", server->port(), "alice", OpenTcpLink);
  RunUntil([&] { return !other.isConnecting(); }, [&] { other.Poll(); });
  EXPECT_FALSE(other.isConnected()) << "another client without the token";
  EXPECT_TRUE(client.isConnected());
}

}  // namespace
}  // namespace platform::net
