// What the stand-in server does for a device beyond a game between players: its
// engines answer one-player games, and it relays lobby chat while the lobby
// shows who is there.
#include <string>
#include <vector>

#include "online/online_views.h"
#include "online_fixture.h"
#include "platform/core/log.h"

namespace {

// The flag goes into use_ai_online and is the one setting that differs between the two runs.
struct EngineCase {
  const char* name;
  bool rating_engine;
};
void PrintTo(const EngineCase& c, std::ostream* os) { *os << c.name; }

class ServerEngine : public ::testing::TestWithParam<EngineCase> {};

// Registers a lone device, sets up a one-player game, loads the game scene and makes one move. The
// proof of an answer is that the turn comes back.
TEST_P(ServerEngine, AnswersTheComputersMoves) {
  OnlineWorld world;
  Device device(world, "solo", 606);
  device.Run([] { SessionManager::OnMainMenu(); });
  ASSERT_TRUE(StepUntil({&device}, [&] { return device.Registered(); }, 900));
  // The capture must be in place before the game starts, because the test ends by checking that a
  // line was not logged.
  platform::LogCapture log;
  device.Run([&] {
    SessionManager::State& s = SessionManager::S();
    // The options are stored first because ApplyGameOptions takes no arguments and works from what
    // the session already holds.
    s.use_ai_online = GetParam().rating_engine;
    s.ai_elo = 1400;
    s.defauilt_ai_level = 7;  // played by the server's level engine from 6 up
    // The device has the first move, so its first turn needs no engine. Its second turn can come
    // only after a reply to e2e4.
    s.opt_side = 1;
    SessionManager::SetGameMode(GameMode::OneP);
    SessionManager::ApplyGameOptions();
    NetConnector::instance()->PrepareTimers();
  });
  ASSERT_TRUE(device.host().LoadScene(kGameScene));
  ASSERT_TRUE(StepUntil({&device}, [&] { return device.LocalTurn(); }, 900));
  EXPECT_EQ(device.net().GetConnectionType(), ConnectionType::AICLOUD);
  device.Move("e2e4");
  // The move passes the turn to the computer, so this wait ends when the reply has been played on
  // the board.
  ASSERT_TRUE(StepUntil({&device}, [&] { return device.LocalTurn(); }, 900)) << device.Fen();
  EXPECT_EQ(device.Run([&] { return device.Chess()->move_num; }), 2);
  EXPECT_FALSE(device.net().mTransmitt) << "the answer ended the request";
  EXPECT_FALSE(log.Contains("O LOCAL")) << "the local engine was not asked";
}

INSTANTIATE_TEST_SUITE_P(Engines, ServerEngine,
                         ::testing::Values(EngineCase{"level_engine", false}, EngineCase{"rating_engine", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lobby screen as the controller sees it: rows by record, and chat lines.
struct LobbyView : OnlineLobbyView {
  bool ready() const override { return true; }
  // Keeps the first eight characters of a record, which are the player's id and can be compared
  // with Uniq().
  void LobbyEntryAddSourceList(const std::vector<std::string>& records, NetType) override {
    for (const auto& r : records) rows.push_back(r.substr(0, 8));
  }
  // Removals are ignored, so rows is a history: Has() tells whether a player was ever listed, not
  // whether they are there now, and one id may appear more than once.
  void LobbyEntryRemoveSourceList(NetType) override {}
  void LobbyEntryAddSource(const std::string& record, NetType) override { rows.push_back(record.substr(0, 8)); }
  void LobbyEntryRemoveSource(const std::string&, NetType) override {}
  void RecieveChatMessage(const std::string& line) override { chat.push_back(line); }
  // Requests are kept by id like the rows, so a test can tell who sent the challenge.
  void RequestPlay_Rx(const std::string& record, NetType) override { requests.push_back(record.substr(0, 8)); }
  void RquestPlay_Tx_Declined(const std::string&, NetType) override {}
  void RequetPlay_Rx_drop(const std::string&, NetType) override {}
  void RequetPlay_Tx_handshake(const std::string&, NetType) override {}
  void RequetPlay_Rx_processed(const std::string&, NetType) override {}
  void SetEntryBusy(const std::string&, const std::string&, bool) override {}
  bool Has(const std::string& uniq) const { return std::find(rows.begin(), rows.end(), uniq) != rows.end(); }
  std::vector<std::string> rows, chat, requests;
};

TEST(ServerLobby, ShowsWhoIsThereRelaysChatAndCarriesAChallenge) {
  OnlineWorld world;
  Device ann(world, "ann", 707), bob(world, "bob", 808);
  for (Device* d : {&ann, &bob}) d->Run([] { SessionManager::OnMainMenu(); });
  ASSERT_TRUE(StepUntil({&ann, &bob}, [&] { return ann.Registered() && bob.Registered(); }, 900));
  LobbyView ann_view, bob_view;
  ann.Run([&] {
    // The view is handed over before the connection is opened, so it is already there when the
    // first entries arrive.
    NetConnector::instance()->InitLobbyOpen(&ann_view);
    NetConnector::instance()->SetNetConnection(ConnectionType::Lobby);
  });
  // Ann is connected before Bob opens his lobby. Bob therefore enters a lobby with someone in it,
  // and Ann has to learn of a newcomer, so both ways of filling the list are used.
  ASSERT_TRUE(StepUntil({&ann, &bob}, [&] { return ann.Run([] { return NetConnector::instance()->GetConnectionStatus(true); }); }, 300));
  bob.Run([&] {
    NetConnector::instance()->InitLobbyOpen(&bob_view);
    NetConnector::instance()->SetNetConnection(ConnectionType::Lobby);
  });
  const std::string ann_id = ann.Uniq(), bob_id = bob.Uniq();
  ASSERT_TRUE(StepUntil({&ann, &bob}, [&] { return ann_view.Has(bob_id) && bob_view.Has(ann_id); }, 300));
  // Chat and requests travel on the kit alone.
  const auto kit_in_lobby = [](Device& d) { return d.Run([] { return NetworkManager::instance()->status_online; }); };
  // A row can come from either transport, so seeing each other does not yet show that the kit is
  // ready; both devices are checked before the chat begins.
  ASSERT_TRUE(StepUntil({&ann, &bob}, [&] { return kit_in_lobby(ann) && kit_in_lobby(bob); }, 300));

  // The server's answer routes lobby chat through it; the own line comes back too.
  ann.Run([] { NetConnector::instance()->ChatMessageSend("hello lobby", true); });
  ASSERT_TRUE(StepUntil({&ann, &bob}, [&] { return !bob_view.chat.empty() && !ann_view.chat.empty(); }, 300));
  // The whole list is compared, so a line delivered twice by then would fail as well as a wrong
  // one.
  EXPECT_EQ(bob_view.chat, std::vector<std::string>{"hello lobby"});
  EXPECT_EQ(ann_view.chat, std::vector<std::string>{"hello lobby"});

  // Bob addresses Ann by the id taken from her record, and her view must then hold exactly one
  // request, carrying his id.
  bob.Run([&] { NetConnector::instance()->LobbyRequestOut(ann_id, "request_to_play"); });
  ASSERT_TRUE(StepUntil({&ann, &bob}, [&] { return !ann_view.requests.empty(); }, 300));
  EXPECT_EQ(ann_view.requests, std::vector<std::string>{bob_id});
}

}  // namespace
