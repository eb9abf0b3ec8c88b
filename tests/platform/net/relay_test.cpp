// Both transports under the kit and cloud clients: the frame codec, routing in a
// relay, the in-process network with its fault switches, and TCP with hostile peers.
#include <gtest/gtest.h>

#include <asio.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/net/length_prefix.h"
#include "platform/net/local_network.h"
#include "platform/net/relay_client.h"
#include "platform/net/relay_frame.h"
#include "platform/net/relay_hub.h"
#include "platform/net/tcp_link.h"
#include "platform/net/tcp_relay_server.h"

namespace platform::net {
namespace {

// The arguments hold one value of each of six kinds, including a negative integer and an empty
// string inside a list. The floats (2.5, 1.0, -0.5) are exact in binary, so the vectors can be
// compared with plain equality after the round trip.
TEST(RemoteCallCodec, RoundTripsEveryValueType) {
  RelayFrame f = MakeFrame(RelayOp::Send, 7);
  f.call = {"RxMove2", {int32_t{-3}, 2.5f, true, std::string("e2e4"), std::vector<std::string>{"a", ""},
                        std::vector<float>{1.0f, -0.5f}}};
  auto back = DecodeFrame(EncodeFrame(f));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, 7);
  EXPECT_EQ(back->call.name, "RxMove2");
  ASSERT_EQ(back->call.args.size(), 6u);
  EXPECT_EQ(back->call.args, f.call.args);
}

struct BadFrame {
  const char* name;
  std::string bytes;
};
// GoogleTest finds this overload by argument type and prints the case name, not the raw bytes, one
// of which runs past 65,000 characters.
void PrintTo(const BadFrame& c, std::ostream* os) { *os << c.name; }

// A well-formed frame that the truncated and trailing-byte cases spoil by exactly one byte, so
// nothing else can be the cause of the rejection.
std::string Valid() {
  RelayFrame f = MakeFrame(RelayOp::Send, 1);
  f.call = {"ChatMessage", {std::string("hi")}};
  return EncodeFrame(f);
}

class MalformedFrame : public ::testing::TestWithParam<BadFrame> {};

TEST_P(MalformedFrame, IsRejectedAsAWhole) { EXPECT_FALSE(DecodeFrame(GetParam().bytes)); }

// Strings with zero bytes pass their length explicitly, since a plain literal would end at the
// first zero. Lengths are little-endian: 01 00 01 00 is 65536 + 1 = 65537, matching the 65537
// letters that follow, so the cap is what rejects that frame and not a short body. The bool case
// splits its literal because "\x01b" would be read as one hex escape. Case names keep to letters,
// digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Frames, MalformedFrame,
    ::testing::Values(BadFrame{"empty", ""}, BadFrame{"unknown_op", "Z"},
                      BadFrame{"truncated", Valid().substr(0, Valid().size() - 1)},
                      BadFrame{"trailing_byte", Valid() + "x"},
                      BadFrame{"negative_string_length", std::string("H\xff\xff\xff\xff", 5)},
                      BadFrame{"string_longer_than_cap", std::string("H\x01\x00\x01\x00", 5) + std::string(65537, 'a')},
                      BadFrame{"bad_value_tag", std::string("C\x01\x00\x00\x00\x01\x00\x00\x00X\x01?", 12)},
                      BadFrame{"bool_not_0_or_1", std::string("C\x01\x00\x00\x00\x01\x00\x00\x00X\x01" "b\x07", 13)},
                      BadFrame{"empty_call_name", std::string("C\x01\x00\x00\x00\x00\x00\x00\x00\x00", 10)}),
    [](const auto& info) { return std::string(info.param.name); });

// Two clients of one relay, stepped by hand.
struct Peer {
  RelayClient client{"peer"};
  std::vector<std::pair<RelayPlayer, RemoteCall>> calls;
  std::vector<std::string> events;
  // The callbacks capture this, so a Peer has to stay where it was built; the helpers take it by
  // reference or pointer. Events are kept as short strings in arrival order, which lets a test
  // compare the whole history or just the last entry.
  Peer() {
    client.listener.on_call = [this](const RelayPlayer& s, const RemoteCall& c) { calls.push_back({s, c}); };
    client.listener.on_connect = [this](bool ok, const std::string&) { events.push_back(ok ? "connect" : "refused"); };
    client.listener.on_disconnect = [this] { events.push_back("disconnect"); };
    client.listener.on_join = [this](bool ok, const std::string&) { events.push_back(ok ? "join" : "join_failed"); };
    client.listener.on_player_join = [this](const RelayPlayer& p) { events.push_back("+" + p.name); };
    client.listener.on_player_leave = [this](const RelayPlayer& p) { events.push_back("-" + p.name); };
  }
};

// One round polls each peer once, runs the optional extra step, then tests the condition, so at
// least one poll happens even if the condition already holds. The sleeps alone make 2000 rounds
// last 0.4 s or more, and 5000 rounds 1 s. Running out returns false; callers that ignore the
// result rely on the checks after it.
bool PollUntil(std::vector<Peer*> peers, const std::function<bool()>& done, int rounds = 2000,
               const std::function<void()>& also = {}) {
  for (int i = 0; i < rounds; ++i) {
    for (Peer* p : peers) p->client.Poll();
    // Calling an empty std::function throws, hence the test before the call.
    if (also) also();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

class LocalRelay : public ::testing::Test {
 protected:
  LocalRelay() { net.Listen("127.0.0.1", 5227, hub); }
  // ASSERT_TRUE returns from this helper only. After a failed join the calling test is marked
  // failed but its body still runs on.
  void ConnectAndJoin(Peer& p, const std::string& name, const std::string& room = "tnet:1") {
    p.client.Connect("127.0.0.1", 5227, name, net.Factory());
    ASSERT_TRUE(PollUntil({&p}, [&] { return p.client.isConnected(); }));
    p.client.Join(room, 0, "");
    ASSERT_TRUE(PollUntil({&p}, [&] { return p.client.inRoom(); }));
  }
  // Declared before the network that is given it, so it is destroyed after that network.
  RelayHub hub{"hub"};
  LocalNetwork net{42};
};

TEST_F(LocalRelay, RoutesToOneOrAllWithTheSenderNamed) {
  Peer a, b, c;
  ConnectAndJoin(a, "alice");
  ConnectAndJoin(b, "bob");
  ConnectAndJoin(c, "carol", "tnet:2");
  // Alice and Bob make two; Carol is in another room and must not be counted.
  PollUntil({&a, &b, &c}, [&] { return a.client.players().size() == 2; });
  ASSERT_EQ(a.client.players().size(), 2u);
  EXPECT_EQ(a.events.back(), "+bob");

  a.client.Send(kAllPlayers, {"ChatMessage", {std::string("all")}});
  a.client.Send(b.client.selfId(), {"RxMessage", {std::string("one")}});
  // Carol is polled in these rounds too, so her empty list below means nothing was routed to her,
  // not that it was left unread.
  PollUntil({&a, &b, &c}, [&] { return b.calls.size() == 2; });
  ASSERT_EQ(a.calls.size(), 1u) << "delivery to all includes the sender";
  ASSERT_EQ(b.calls.size(), 2u);
  EXPECT_EQ(b.calls[0].first.name, "alice");
  EXPECT_EQ(b.calls[1].second.name, "RxMessage");
  EXPECT_TRUE(c.calls.empty()) << "another room hears nothing";

  b.client.Disconnect();
  PollUntil({&a}, [&] { return a.client.players().size() == 1; });
  EXPECT_EQ(a.events.back(), "-bob");
}

TEST_F(LocalRelay, RefusedConnectionAndCutLinksAreReported) {
  Peer a;
  net.faults().refuse_connections = true;
  a.client.Connect("127.0.0.1", 5227, "alice", net.Factory());
  PollUntil({&a}, [&] { return !a.events.empty(); });
  EXPECT_EQ(a.events, std::vector<std::string>{"refused"});
  net.faults().refuse_connections = false;
  // Drops the "refused" entry so that the history starts afresh for the second attempt with the
  // same client.
  a.events.clear();
  ConnectAndJoin(a, "alice");
  net.DisconnectAll();
  PollUntil({&a}, [&] { return !a.client.isConnected(); });
  EXPECT_EQ(a.events.back(), "disconnect");
  EXPECT_FALSE(a.client.inRoom());
}

TEST_F(LocalRelay, FaultSwitchesLoseDoubleAndDelayCallsButNotControl) {
  Peer a, b;
  ConnectAndJoin(a, "alice");
  ConnectAndJoin(b, "bob");
  // A rate of 1.0 makes the outcome certain rather than a matter of chance.
  net.faults().duplicate = 1.0;
  a.client.Send(b.client.selfId(), {"X", {}});
  // Waits for two or more, so that a surplus copy arriving in the same round fails the exact count
  // below.
  PollUntil({&a, &b}, [&] { return b.calls.size() >= 2; });
  EXPECT_EQ(b.calls.size(), 2u);

  // Puts all switches back to their defaults, so that each fault is tried alone.
  net.faults() = {};
  net.faults().delay_polls = 5;
  b.calls.clear();
  a.client.Send(b.client.selfId(), {"X", {}});
  // Polled by hand because the count matters: with a delay of 5, polls one to five deliver nothing
  // and the sixth delivers the call.
  for (int i = 0; i < 5; ++i) b.client.Poll();
  EXPECT_TRUE(b.calls.empty());
  b.client.Poll();
  EXPECT_EQ(b.calls.size(), 1u);

  net.faults() = {};
  net.faults().drop = 1.0;
  b.calls.clear();
  a.client.Send(b.client.selfId(), {"X", {}});
  // Carol joins while calls are still being dropped, so her getting in already shows that
  // greetings and joins pass. Her join also comes after the lost call, which gives that call time
  // to turn up before the list is checked.
  Peer c;
  ConnectAndJoin(c, "carol");
  PollUntil({&a, &b, &c}, [&] { return b.client.players().size() == 3; });
  EXPECT_TRUE(b.calls.empty());
  EXPECT_EQ(b.client.players().size(), 3u) << "joins still arrive";
}

TEST_F(LocalRelay, APeerBreakingTheProtocolIsDroppedAlone) {
  Peer a;
  ConnectAndJoin(a, "alice");
  LogCapture log;
  // Takes a bare link from the factory, without a RelayClient, so that bytes no client would
  // produce can be sent.
  auto rogue = net.Factory()("127.0.0.1", 5227);
  rogue->Send(EncodeFrame(MakeFrame(RelayOp::Hello, 0, "rogue")));
  rogue->Send("garbage");
  // Checked with no poll in between: the relay is expected to handle the frame and close the link
  // inside Send.
  EXPECT_EQ(rogue->state(), LinkState::Closed);
  EXPECT_TRUE(log.Contains("malformed frame"));
  a.client.Send(kAllPlayers, {"X", {}});
  PollUntil({&a}, [&] { return !a.calls.empty(); });
  EXPECT_EQ(a.calls.size(), 1u);
}

TEST(ResidentPeer, IsInEveryRoomAndAnswersItsSender) {
  RelayHub hub{"hub"};
  LocalNetwork net;
  net.Listen("127.0.0.1", 1, hub);
  std::vector<std::string> heard;
  // The handler answers from within the delivery of the call, so the hub has to allow a send while
  // it is still dispatching.
  hub.SetResident("SERVER", [&](const std::string& room, const RelayPlayer& sender, const RemoteCall& call) {
    heard.push_back(room + ":" + sender.name + ":" + call.name);
    hub.ResidentSend(room, sender.id, {"Pong", {}});
  });
  Peer a;
  a.client.Connect("127.0.0.1", 1, "alice", net.Factory());
  PollUntil({&a}, [&] { return a.client.isConnected(); });
  a.client.Join("any", 0, "");
  PollUntil({&a}, [&] { return a.client.inRoom(); });
  // Alice is the only one who joined, yet the room lists two: the resident is there from the start
  // and comes first.
  ASSERT_EQ(a.client.players().size(), 2u);
  EXPECT_EQ(a.client.players()[0].name, "SERVER");
  a.client.Send(RelayHub::kResidentId, {"Ping", {}});
  PollUntil({&a}, [&] { return !a.calls.empty(); });
  EXPECT_EQ(heard, std::vector<std::string>{"any:alice:Ping"});
  ASSERT_EQ(a.calls.size(), 1u);
  EXPECT_EQ(a.calls[0].first.name, "SERVER");

  // A client that names itself after the resident is turned away.
  LogCapture log;
  Peer impostor;
  impostor.client.Connect("127.0.0.1", 1, "SERVER", net.Factory());
  PollUntil({&impostor}, [&] { return !impostor.events.empty(); });
  EXPECT_EQ(impostor.events, std::vector<std::string>{"refused"});
  EXPECT_TRUE(log.Contains("claimed the resident's name"));
}

// A TCP relay on a free loopback port, with raw sockets as hostile peers.
class TcpRelay : public ::testing::Test {
 protected:
  void Connect(Peer& p, const std::string& name) {
    p.client.Connect("127.0.0.1", server.port(), name, OpenTcpLink);
    // The server runs on this same thread, so each wait must pass pump; without it the relay would
    // neither accept nor answer.
    ASSERT_TRUE(PollUntil({&p}, [&] { return p.client.isConnected(); }, 5000, pump));
    p.client.Join("tnet:1", 0, "");
    ASSERT_TRUE(PollUntil({&p}, [&] { return p.client.inRoom(); }, 5000, pump));
  }
  asio::io_context io;
  RelayHub hub{"relay"};
  // Port 0 lets the system choose, and the tests read the result back through port(). The server
  // is declared after the io_context and hub it is given, so it is destroyed before them.
  TcpRelayServer server{io, hub, "127.0.0.1", 0};
  std::function<void()> pump = [this] {
    // An io_context that runs out of work stays stopped, and later polls would return at once
    // without restart(). poll() runs what is ready and does not block, leaving the thread free to
    // poll the clients.
    io.restart();
    io.poll();
  };
};

TEST_F(TcpRelay, CarriesCallsBetweenClients) {
  Peer a, b;
  Connect(a, "alice");
  Connect(b, "bob");
  EXPECT_EQ(a.client.externalAddress(), "127.0.0.1");
  b.client.Send(kAllPlayers, {"ChatMessage", {std::string("over tcp")}});
  ASSERT_TRUE(PollUntil({&a, &b}, [&] { return !a.calls.empty(); }, 5000, pump));
  EXPECT_EQ(a.calls[0].first.name, "bob");
  EXPECT_EQ(std::get<std::string>(a.calls[0].second.args[0]), "over tcp");
}

struct Hostile {
  const char* name;
  std::string bytes;
  const char* log_fragment;
};
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

// Uses WithParamInterface because TcpRelay already derives from Test; TestWithParam would bring in
// a second Test base.
class TcpHostilePeer : public TcpRelay, public ::testing::WithParamInterface<Hostile> {};

TEST_P(TcpHostilePeer, IsDroppedWithALogLineAndOthersGoOn) {
  Peer a;
  Connect(a, "alice");
  LogCapture log;
  asio::io_context raw_io;
  asio::ip::tcp::socket raw(raw_io);
  // These blocking calls need no run of raw_io, and the kernel completes the connection from the
  // listen backlog before the relay is pumped.
  raw.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(server.port())});
  asio::write(raw, asio::buffer(GetParam().bytes));
  // Closes only the sending side, so the relay sees the end of the stream. The case that stops
  // partway through a frame depends on this.
  raw.shutdown(asio::ip::tcp::socket::shutdown_send);
  ASSERT_TRUE(PollUntil({&a}, [&] { return log.Contains(GetParam().log_fragment); }, 5000, pump));
  // Only Alice's connection may remain. Her call to all then comes back to her, which shows the
  // relay still routes.
  EXPECT_TRUE(PollUntil({&a}, [&] { return hub.connectionCount() == 1; }, 5000, pump));
  a.client.Send(kAllPlayers, {"X", {}});
  ASSERT_TRUE(PollUntil({&a}, [&] { return !a.calls.empty(); }, 5000, pump));
  EXPECT_TRUE(a.client.isConnected());
}

// The first case has a correct length and so gets through framing to fail in decoding; the others
// fail at the framing itself. In the last, the header announces 16 bytes and only 3 follow.
INSTANTIATE_TEST_SUITE_P(
    Peers, TcpHostilePeer,
    ::testing::Values(Hostile{"garbage", WithLength("garbage bytes"), "malformed frame"},
                      Hostile{"oversized_frame", std::string("\xff\xff\xff\x7f", 4), "refused"},
                      Hostile{"zero_length_frame", std::string("\0\0\0\0", 4), "refused"},
                      Hostile{"closed_mid_frame", std::string("\x10\x00\x00\x00" "abc", 7), "middle of a frame"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TcpClientLink, DropsARelayThatSendsAnOversizedFrame) {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  asio::ip::tcp::socket accepted(io);
  // A bare acceptor plays the relay and sends just a header announcing 2147483647 bytes. The
  // handler runs when the wait below polls io.
  acceptor.async_accept(accepted, [&](const asio::error_code&) {
    asio::write(accepted, asio::buffer(std::string("\xff\xff\xff\x7f", 4)));
  });
  LogCapture log;
  Peer a;
  a.client.Connect("127.0.0.1", acceptor.local_endpoint().port(), "alice", OpenTcpLink);
  ASSERT_TRUE(PollUntil({&a}, [&] { return !a.events.empty(); }, 5000, [&] {
    io.restart();
    io.poll();
  }));
  // The link did open, but no greeting was answered, so the client reports a failed connection and
  // not a disconnect.
  EXPECT_EQ(a.events, std::vector<std::string>{"refused"});
  EXPECT_TRUE(log.Contains("refused, dropping the connection"));
}

TEST(TcpClientLink, ReportsANoServerAsAFailedConnection) {
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
  // Binding and closing an acceptor yields a port that was free a moment ago and now has no
  // listener.
  const int port = acceptor.local_endpoint().port();
  acceptor.close();
  Peer a;
  a.client.Connect("127.0.0.1", port, "alice", OpenTcpLink);
  // No extra step is passed, as there is no server to run; polling the client alone must bring out
  // the failure.
  ASSERT_TRUE(PollUntil({&a}, [&] { return !a.events.empty(); }, 5000));
  EXPECT_EQ(a.events, std::vector<std::string>{"refused"});
}

}  // namespace
}  // namespace platform::net
