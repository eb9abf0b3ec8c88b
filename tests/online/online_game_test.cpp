// Whole online games between two devices through the stand-in server on the
// in-process network: registration, moves re-sent until confirmed, clocks, chat,
// offers, resignation and the disconnection time-outs, with every fault switch.
#include <string>
#include <vector>

#include "online_fixture.h"
#include "platform/core/log.h"

namespace {

// An upper bound for StepUntil, not a fixed wait: the tests stop stepping as soon as their
// condition holds.
constexpr int kMaxFrames = 30 * 300;  // five minutes of game time

// Holds one world and the two devices that play in it. A test calls RegisterBoth, then StartGame,
// then Play, because StartGame reads the ids and records of both devices and Play waits for a turn
// that comes up in a started game.
class OnlineGameTest : public ::testing::Test {
 protected:
  // The world comes first because both devices are built on a reference to it.
  void SetUp() override {
    world = std::make_unique<OnlineWorld>();
    white = std::make_unique<Device>(*world, "white", 101);
    black = std::make_unique<Device>(*world, "black", 202);
  }
  // The devices go before the world they refer to.
  void TearDown() override {
    white.reset();
    black.reset();
    world.reset();
  }

  // Starts registration on both devices before stepping, so the two run side by side. A failed
  // ASSERT in this helper, as in Play and ExpectAgreement, returns from the helper and not from
  // the test that called it.
  void RegisterBoth() {
    for (Device* d : Both()) d->Run([] { SessionManager::OnMainMenu(); });
    ASSERT_TRUE(StepUntil(Both(), [&] { return white->Registered() && black->Registered(); }, kMaxFrames));
  }

  void StartGame() {
    // White's id serves as the room name for both sides, which is how the two devices meet in the
    // same game. Both records are read before either game starts, so neither is affected by the
    // start of the other.
    const std::string room = white->Uniq();
    const std::string white_record = white->Record();
    const std::string black_record = black->Record();
    white->StartOnlineGame(black_record, +1, room);
    black->StartOnlineGame(white_record, -1, room);
  }

  // Plays the moves in turn; each is made once its player may move.
  void Play(const std::vector<std::string>& moves) {
    // Colours go by the index within this call, so a call must begin with White to move. Splitting
    // a game after an even number of moves keeps that true: two moves, then two more, gives White
    // indices 0 and 0.
    for (size_t i = 0; i < moves.size(); ++i) {
      Device* mover = i % 2 == 0 ? white.get() : black.get();
      // For any move after the first, the mover's turn comes once the opponent's move has arrived,
      // so this wait also checks delivery. The last move of the list is made but not waited for.
      ASSERT_TRUE(StepUntil(Both(), [&] { return mover->LocalTurn(); }, kMaxFrames))
          << "waiting for " << moves[i] << " in " << mover->Fen();
      mover->Move(moves[i]);
    }
  }

  // Takes one expected condition per device, because a resignation or a lost connection reads
  // differently from each side. The positions are compared after both games are over, since until
  // then one side may be a move behind.
  void ExpectAgreement(GameCondition white_view, GameCondition black_view) {
    ASSERT_TRUE(StepUntil(Both(), [&] { return white->GameOver() && black->GameOver(); }, kMaxFrames))
        << white->Fen() << " / " << black->Fen();
    EXPECT_EQ(white->Fen(), black->Fen());
    EXPECT_EQ(white->Condition(), white_view);
    EXPECT_EQ(black->Condition(), black_view);
  }

  std::vector<Device*> Both() { return {white.get(), black.get()}; }

  const std::vector<std::string> kFoolsMate{"f2f3", "e7e5", "g2g4", "d8h4"};

  std::unique_ptr<OnlineWorld> world;
  std::unique_ptr<Device> white;
  std::unique_ptr<Device> black;
};

TEST_F(OnlineGameTest, RegistersThenLeavesTheServerConnection) {
  platform::LogCapture log;
  RegisterBoth();
  EXPECT_TRUE(log.Contains("RegisterRequestUniversal"));
  // The condition is never true, so this simply runs ten more steps, and its result is ignored. It
  // leaves time for the connection to be given up after registration.
  StepUntil(Both(), [] { return false; }, 10);
  for (Device* d : Both()) {
    EXPECT_EQ(d->net().GetConnectionType(), ConnectionType::DISCONNECTED);
    EXPECT_TRUE(d->Run([] { return SessionManager::S().engine_orlek_ok == 1; })) << "the answer was applied";
    EXPECT_FALSE(d->Run([] { return NetworkManager::instance()->kit().isConnected(); }));
  }
}

TEST_F(OnlineGameTest, AGameToMateWithClocksChatAndConfirmedMoves) {
  RegisterBoth();
  StartGame();
  Play({"f2f3", "e7e5"});
  // White's clock reached black and the other way round, on both transports.
  ASSERT_TRUE(StepUntil(Both(), [&] {
    // Run makes the device's own context current, so Now() and S() are White's here. A difference
    // of at most 1 on both stamps means that both transports have delivered something just now;
    // one silent transport would let its stamp grow old and fail the wait.
    return white->Run([] { return NetConnector::Now() - NetConnector::S().t_respond_recieved_photon <= 1 &&
                                  NetConnector::Now() - NetConnector::S().t_respond_recieved_tnet <= 1; }) &&
           !black->net().delay_startup;
  }, 120));

  black->Run([] { NetConnector::instance()->ChatMessageSend("good luck", false); });
  ASSERT_TRUE(StepUntil(Both(), [&] { return white->net().chat_last_message == "good luck"; }, 60));
  EXPECT_EQ(black->net().chat_last_message, "good luck") << "the own line comes back through delivery to all";

  Play({"g2g4", "d8h4"});
  // A mate gives the same value on both devices: it names the result on the board, not the
  // viewer's part in it.
  ExpectAgreement(GameCondition::W_CHECKMATE, GameCondition::W_CHECKMATE);
  // The game is over on both sides before the confirmation of the last move need have come back,
  // so thirty more steps let it arrive.
  StepUntil(Both(), [] { return false; }, 30);
  EXPECT_FALSE(black->net().mTransmitt) << "the mating move was confirmed";
}

// A third client, on either transport, gets into neither the game's kit
// channel nor its cloud room, whichever way it asks, and hears none of its moves.
TEST_F(OnlineGameTest, AThirdClientGetsIntoNeitherTheChannelNorTheRoom) {
  RegisterBoth();
  StartGame();
  Play({"f2f3", "e7e5"});
  // The channel id is known once the game runs, so it is read from White's session; an id of 12
  // would make the name "tnet:12".
  const std::string channel = "tnet:" + std::to_string(white->Run([] {
    return SessionManager::GetOnlineGameInfo().tnet_channel_id;
  }));
  const std::string room = PhotonNetworkManager::GetServerMain() + "/" + white->Uniq();
  struct Stranger {
    Stranger(int p, std::string r) : port(p), room(std::move(r)) {}
    int port;
    std::string room;
    platform::net::RelayClient client{"stranger"};
    std::vector<std::string> refusals;
    int calls = 0;
  };
  Stranger strangers[] = {{5227, channel}, {PhotonNetworkManager::port, room}};
  // The callbacks keep a reference to the stranger, so the loop must run over the array elements
  // themselves and not over copies.
  for (Stranger& s : strangers) {
    s.client.listener.on_join = [&s](bool ok, const std::string& why) { s.refusals.push_back(ok ? "joined" : why); };
    s.client.listener.on_call = [&s](const platform::net::RelayPlayer&, const platform::net::RemoteCall&) { ++s.calls; };
    s.client.Connect("127.0.0.1", s.port, FakeRecord("STRAx810", "Stranger"), world->net.Factory());
    s.client.Poll();
    ASSERT_TRUE(s.client.isConnected());
    // Three ways in: a plain join, then one naming White as partner, then one naming Black. The
    // Poll after each request takes in its answer before the next is sent. A success would be
    // recorded as "joined", so the comparison with three refusals catches it as well as a missing
    // answer.
    s.client.Join(s.room, 9999, "");
    s.client.Poll();
    s.client.JoinWithPartner(s.room, white->Uniq());
    s.client.Poll();
    s.client.JoinWithPartner(s.room, black->Uniq());
    s.client.Poll();
    EXPECT_EQ(s.refusals, std::vector<std::string>(3, "private room")) << s.room;
  }
  // The rest of the game makes traffic that a stranger inside the room would hear. The final Poll
  // hands over anything still waiting before the calls are counted.
  Play({"g2g4", "d8h4"});
  ASSERT_TRUE(StepUntil(Both(), [&] { return white->GameOver() && black->GameOver(); }, kMaxFrames));
  for (Stranger& s : strangers) {
    s.client.Poll();
    EXPECT_EQ(s.calls, 0) << s.room;
  }
}

TEST_F(OnlineGameTest, ABannedPlayersChatLineStaysOnTheDeviceWithTheBanNotice) {
  RegisterBoth();
  StartGame();
  Play({"e2e4"});
  black->Run([] {
    // The ban far outlasts the 60 steps below, so it cannot run out during the test.
    SessionManager::ChatBan(600.0f);
    NetConnector::instance()->ChatMessageSend("rude words", false);
  });
  StepUntil(Both(), [] { return false; }, 60);
  EXPECT_EQ(black->net().chat_last_message.rfind("[FF0000]", 0), 0u) << black->net().chat_last_message;
  EXPECT_EQ(white->net().chat_last_message, "");
}

TEST_F(OnlineGameTest, DrawOfferAcceptedEndsBothGamesAsAgreed) {
  RegisterBoth();
  StartGame();
  Play({"e2e4", "e7e5"});
  ASSERT_TRUE(StepUntil(Both(), [&] { return white->LocalTurn(); }, kMaxFrames));
  white->Run([] { PlayMenuManager::instance()->OnButtonOfferDraw(); });
  ASSERT_TRUE(StepUntil(Both(), [&] { return black->Run([] { return SessionManager::GetDrawOfferCount(true); }) > 0; },
                        300));
  // The wait above ends with the first copy of the offer. Without these extra steps the count
  // could be 1 merely because the second copy had not come yet.
  StepUntil(Both(), [] { return false; }, 30);
  EXPECT_EQ(black->Run([] { return SessionManager::GetDrawOfferCount(true); }), 1)
      << "the offer came on both transports and counts once";
  black->Run([] { PlayMenuManager::instance()->OnButtonDrawAccept(); });
  ExpectAgreement(GameCondition::DRAW_AGREEMENT, GameCondition::DRAW_AGREEMENT);
}

TEST_F(OnlineGameTest, ResignationReachesTheOpponent) {
  RegisterBoth();
  StartGame();
  Play({"d2d4"});
  // Black's turn shows that d2d4 has arrived, so the resignation falls in a game both sides have
  // joined.
  ASSERT_TRUE(StepUntil(Both(), [&] { return black->LocalTurn(); }, kMaxFrames));
  black->Run([] { PlayMenuManager::instance()->OnButtonResign(); });
  ExpectAgreement(GameCondition::OPPONENT_RESIGNED, GameCondition::PLAYER_RESIGNED);
}

TEST_F(OnlineGameTest, ALostConnectionEndsTheGameOnBothSides) {
  RegisterBoth();
  StartGame();
  Play({"e2e4", "e7e5"});
  // Black's device loses the network for good; white's stays up.
  black->Run([] {
    // The factory is replaced before the two disconnects, so that a reconnection attempt already
    // meets the new one, which ignores the host and port asked for. Run keeps the change to
    // Black's device.
    platform::net::SetDeviceLinkFactory([](const std::string&, int) -> std::unique_ptr<platform::net::Link> {
      return platform::net::LocalNetwork().Factory()("", 0);
    });
    PhotonNetworkManager::instance()->Disconnect();
    NetworkManager::instance()->Disconnect();
  });
  constexpr float kSlowFrame = 0.25f;
  // Slow frames cover a long wait in few steps: 4 * 200 steps of 0.25 seconds make 200 seconds.
  // Black must finish first, and White's game must still be open at that moment.
  ASSERT_TRUE(StepUntil(Both(), [&] { return black->GameOver(); }, 4 * 200, kSlowFrame));
  EXPECT_EQ(black->Condition(), GameCondition::PLAYER_DISCONNECTED);
  EXPECT_FALSE(white->GameOver()) << "the opponent is given longer";
  ASSERT_TRUE(StepUntil(Both(), [&] { return white->GameOver(); }, 4 * 200, kSlowFrame));
  EXPECT_EQ(white->Condition(), GameCondition::OPPONENT_DISCONNECTED);
}

// One way of disturbing a game: set adjusts the network's switches, and cut_links_mid_game also
// breaks the links once between the two halves of the moves.
struct Fault {
  const char* name;
  std::function<void(platform::net::FaultSwitches&)> set;
  bool cut_links_mid_game = false;
};
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class OnlineGameUnderFault : public OnlineGameTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(OnlineGameUnderFault, BothSidesAgreeOnThePositionAndResult) {
  RegisterBoth();
  StartGame();
  // The faults begin after registration and the start of the game, so they disturb the moves and
  // their confirmations, not the setup.
  GetParam().set(world->net.faults());
  Play({"f2f3", "e7e5"});
  // Play returned right after Black made e7e5, so that move may still be on its way when the links
  // break. White's next turn then depends on its being sent again after reconnecting.
  if (GetParam().cut_links_mid_game) world->net.DisconnectAll();
  Play({"g2g4", "d8h4"});
  ExpectAgreement(GameCondition::W_CHECKMATE, GameCondition::W_CHECKMATE);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, OnlineGameUnderFault,
    ::testing::Values(Fault{"drop", [](auto& f) { f.drop = 0.5; }},
                      Fault{"duplicate", [](auto& f) { f.duplicate = 1.0; }},
                      Fault{"delay", [](auto& f) { f.delay_polls = 40; }},
                      Fault{"disconnect", [](auto&) {}, true},
                      Fault{"all_at_once", [](auto& f) { f.drop = 0.3, f.duplicate = 0.3, f.delay_polls = 10; },
                            true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
