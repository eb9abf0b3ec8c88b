// Who may hold a name and who may enter a room on the in-process relay: one
// connection per identity, reconnects proven by the relay's token, rooms with a
// player limit and a password, and two-player rooms that only their pair enters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/net/local_network.h"
#include "platform/net/relay_client.h"
#include "platform/net/relay_hub.h"

namespace platform::net {
namespace {

// A client of the relay that records what happens to it.
struct Client {
  RelayClient client{"client"};
  std::vector<std::string> events;
  std::vector<std::pair<RelayPlayer, RemoteCall>> calls;
  Client() {
    client.listener.on_connect = [this](bool ok, const std::string&) { events.push_back(ok ? "connect" : "refused"); };
    client.listener.on_disconnect = [this] { events.push_back("disconnect"); };
    client.listener.on_join = [this](bool ok, const std::string& why) { events.push_back(ok ? "join" : "no:" + why); };
    client.listener.on_call = [this](const RelayPlayer& s, const RemoteCall& c) { calls.push_back({s, c}); };
  }
  std::string last() const { return events.empty() ? "" : events.back(); }
};

// Names whose first 4 characters name the player, as the game's records do.
class RelayIdentity : public ::testing::Test {
 protected:
  RelayIdentity() {
    RelayHub::NameRules rules;
    rules.identity = [](std::string_view name) { return std::string(name.substr(0, 4)); };
    hub.SetNameRules(rules);
    net.Listen("127.0.0.1", 1, hub);
  }
  // Polls every client a few times; the in-process network needs no more.
  void Settle() {
    for (int i = 0; i < 3; ++i) {
      for (Client* c : clients) c->client.Poll();
    }
  }
  Client& Connect(const std::string& name) {
    auto& c = *owned.emplace_back(std::make_unique<Client>());
    clients.push_back(&c);
    c.client.Connect("127.0.0.1", 1, name, net.Factory());
    Settle();
    return c;
  }
  void Join(Client& c, const std::string& room, const std::string& partner = "") {
    if (partner.empty()) c.client.Join(room, 0, "");
    else c.client.JoinWithPartner(room, partner);
    Settle();
  }

  double now = 0.0;
  RelayHub hub{"hub", RelayHub::Settings{.name_hold_seconds = 60.0, .max_held_names = 100, .now = [this] { return now; }}};
  LocalNetwork net{7};
  std::vector<std::unique_ptr<Client>> owned;
  std::vector<Client*> clients;
};

// How the second connection under a player's identity presents itself.
struct SecondComer {
  const char* name;
  std::string second_name;
  enum Token { None, Wrong, Right } token;
  bool first_gone_before;  // the first connection closed before the second came
  double seconds_later;    // how long after the first went (or connected)
  bool admitted;
};
void PrintTo(const SecondComer& c, std::ostream* os) { *os << c.name; }

// The relay's answer to a hello on a bare link: its welcome, or null.
std::optional<RelayFrame> Hello(Link& link, const std::string& name, const std::string& token) {
  RelayFrame hello = MakeFrame(RelayOp::Hello, 0, name);
  hello.token = token;
  link.Send(EncodeFrame(hello));
  for (const std::string& bytes : link.Poll()) {
    auto f = DecodeFrame(bytes);
    if (f && f->op == RelayOp::Welcome) return f;
  }
  return std::nullopt;
}

class SecondConnection : public RelayIdentity, public ::testing::WithParamInterface<SecondComer> {};

TEST_P(SecondConnection, IsAdmittedOnlyWithTheTokenOfTheName) {
  const SecondComer& c = GetParam();
  auto first = net.Factory()("127.0.0.1", 1);
  const auto welcome = Hello(*first, "ALICE one", "");
  ASSERT_TRUE(welcome);
  ASSERT_FALSE(welcome->token.empty());
  if (c.first_gone_before) first->Close();
  now += c.seconds_later;

  LogCapture log;
  const std::string token = c.token == SecondComer::Right   ? welcome->token
                            : c.token == SecondComer::Wrong ? std::string(welcome->token.size(), 'f')
                                                            : "";
  auto second = net.Factory()("127.0.0.1", 1);
  const bool admitted = Hello(*second, c.second_name, token).has_value();
  EXPECT_EQ(admitted, c.admitted);
  EXPECT_EQ(second->state(), admitted ? LinkState::Open : LinkState::Closed);
  EXPECT_EQ(hub.connectionCount(), admitted || !c.first_gone_before ? 1u : 0u) << "the name is held once";
  if (!admitted) {
    EXPECT_TRUE(log.Contains("without its token, refused"));
  }
  if (!c.first_gone_before) {
    EXPECT_EQ(first->state(), admitted ? LinkState::Closed : LinkState::Open) << "a take-over drops the old link";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SecondConnection,
    ::testing::Values(
        SecondComer{"same_name_while_connected", "ALICE one", SecondComer::None, false, 0, false},
        SecondComer{"same_identity_other_name_while_connected", "ALICE two", SecondComer::None, false, 0, false},
        SecondComer{"wrong_token_while_connected", "ALICE one", SecondComer::Wrong, false, 0, false},
        SecondComer{"token_while_connected_takes_over", "ALICE two", SecondComer::Right, false, 0, true},
        SecondComer{"token_after_a_drop", "ALICE one", SecondComer::Right, true, 5, true},
        SecondComer{"no_token_in_the_gap_of_a_reconnect", "ALICE one", SecondComer::None, true, 5, false},
        SecondComer{"no_token_once_the_hold_is_over", "ALICE one", SecondComer::None, true, 61, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain room keeps the limit and password of the one who opened it.
TEST_F(RelayIdentity, APlainRoomRefusesAJoinWhenFullOrWithAnotherPassword) {
  Client& a = Connect("AAAA");
  Client& b = Connect("BBBB");
  Client& c = Connect("CCCC");
  Client& d = Connect("DDDD");
  a.client.Join("tnet:7", 2, "secret");
  b.client.Join("tnet:7", 9999, "other");
  Settle();
  EXPECT_EQ(b.last(), "no:wrong password");
  b.client.Join("tnet:7", 9999, "secret");
  Settle();
  EXPECT_EQ(b.last(), "join");
  c.client.Join("tnet:7", 2, "secret");
  Settle();
  EXPECT_EQ(c.last(), "no:room full");
  d.client.Join("tnet:1", 9999, "");
  c.client.Join("tnet:1", 9999, "");
  Settle();
  EXPECT_EQ(c.last(), "join") << "a shared room takes any number";
}

// The two players of a game, a bystander of the lobby, and a second game on the
// same channel number.
class GameChannel : public RelayIdentity {
 protected:
  void SetUp() override {
    for (Client* c : {&white, &black, &stranger, &other_white, &other_black}) clients.push_back(c);
    white.client.Connect("127.0.0.1", 1, "WHTE player", net.Factory());
    black.client.Connect("127.0.0.1", 1, "BLCK player", net.Factory());
    stranger.client.Connect("127.0.0.1", 1, "STRG player", net.Factory());
    other_white.client.Connect("127.0.0.1", 1, "OTHW player", net.Factory());
    other_black.client.Connect("127.0.0.1", 1, "OTHB player", net.Factory());
    Settle();
    Join(white, "tnet:21", "BLCK");
    Join(black, "tnet:21", "WHTE");
    Join(stranger, "tnet:1");
    ASSERT_EQ(black.client.players().size(), 2u);
  }
  Client white, black, stranger, other_white, other_black;
};

TEST_F(GameChannel, AdmitsItsTwoPlayersAndNoThird) {
  const std::vector<std::string> tries[] = {{"plain"}, {"partner", "WHTE"}, {"partner", "BLCK"}};
  for (const auto& how : tries) {
    if (how.size() == 1) stranger.client.Join("tnet:21", 9999, "");
    else stranger.client.JoinWithPartner("tnet:21", how[1]);
    Settle();
    EXPECT_EQ(stranger.last(), "no:private room") << how.back();
  }
  EXPECT_EQ(black.client.players().size(), 2u);
}

TEST_F(GameChannel, TwoGamesOnOneChannelNumberStayApart) {
  Join(other_white, "tnet:21", "OTHB");
  Join(other_black, "tnet:21", "OTHW");
  ASSERT_EQ(other_black.last(), "join");
  EXPECT_EQ(other_black.client.players().size(), 2u);
  other_white.client.Send(kAllPlayers, {"RxMessage", {std::string("draw_request"), std::string("OTHB")}});
  Settle();
  EXPECT_EQ(other_black.calls.size(), 1u);
  EXPECT_TRUE(black.calls.empty()) << "the other game hears nothing";
}

// What an outsider sends never reaches a player of the game, whatever it names.
TEST_F(GameChannel, CallsFromOutsideNeverReachThePlayers) {
  const RemoteCall forged[] = {
      {"RxMessage", {std::string("draw_forced"), std::string("BLCK")}},
      {"RxMove2", {int32_t{1}, std::string("e7e5"), std::string("fen"), std::string("WHTE"), std::string("BLCK")}},
      {"RxPlayerTime3", {0.0f, 0.0f, std::string("WHTE"), std::string("BLCK")}},
  };
  for (const RemoteCall& call : forged) {
    stranger.client.Send(kAllPlayers, call);
    stranger.client.Send(black.client.selfId(), call);
  }
  // Nor can the outsider come in under the opponent's name.
  LogCapture log;
  Client impostor;
  clients.push_back(&impostor);
  impostor.client.Connect("127.0.0.1", 1, "WHTE player", net.Factory());
  Settle();
  EXPECT_FALSE(impostor.client.isConnected());
  EXPECT_TRUE(black.calls.empty());
  white.client.Send(black.client.selfId(), forged[0]);
  Settle();
  ASSERT_EQ(black.calls.size(), 1u) << "the opponent still gets through";
  EXPECT_EQ(black.calls[0].first.name, "WHTE player");
}

TEST_F(GameChannel, AReconnectingPlayerComesBackIntoItsGame) {
  white.client.Disconnect();
  Settle();
  EXPECT_EQ(black.client.players().size(), 1u);
  white.client.Connect("127.0.0.1", 1, "WHTE player", net.Factory());
  Settle();
  Join(white, "tnet:21", "BLCK");
  EXPECT_EQ(white.last(), "join");
  EXPECT_EQ(black.client.players().size(), 2u);
}

// A room larger than one frame holds arrives whole, in parts.
TEST(RelayRoomList, ARoomOfThousandsArrivesWhole) {
  RelayHub hub{"hub"};
  LocalNetwork net;
  net.Listen("127.0.0.1", 1, hub);
  std::vector<std::unique_ptr<RelayClient>> members;
  for (int i = 0; i < 1500; ++i) {
    auto& c = *members.emplace_back(std::make_unique<RelayClient>("member"));
    c.Connect("127.0.0.1", 1, std::to_string(i) + std::string(80, '.'), net.Factory());
    c.Poll();
    c.Join("lobby", 9999, "");
    c.Poll();
  }
  RelayClient last{"last"};
  last.Connect("127.0.0.1", 1, "last", net.Factory());
  last.Poll();
  last.Join("lobby", 9999, "");
  last.Poll();
  ASSERT_TRUE(last.inRoom());
  EXPECT_EQ(last.players().size(), 1501u);
  EXPECT_EQ(last.players().front().name, "0" + std::string(80, '.'));
  EXPECT_EQ(last.players().back().name, "last");
}

}  // namespace
}  // namespace platform::net
