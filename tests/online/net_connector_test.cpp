// The controller's own rules: mode switching, transport suspension, the resend
// schedule of the pending move, confirmations, the server-engine fall-back and
// the indicators.
#include <chrono>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "game_screen/game_screen_hooks.h"
#include "game_screen/player_time_manager.h"
#include "menus/menus_hooks.h"
#include "online/online_views.h"
#include "online_fixture.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_input.h"
#include "rules/rules_hooks.h"
#include "session/session_hooks.h"

namespace {

using online::MakeCall;

constexpr const char* kOpponent = "OPPAx810";

// A peer of the kit that is no device: joins a game channel as the partner of
// a device and counts what it hears.
struct Listener {
  // The record is what the relay knows this peer by. A test with another opponent, or with an
  // impostor, has to pass its own, since the default carries kOpponent.
  Listener(OnlineWorld& world, const std::string& room, const std::string& partner,
           const std::string& record = FakeRecord(kOpponent, "Listener")) {
    // The callbacks hold `this` and live inside the member client, so a Listener must stay where
    // it was built and not be copied or moved. They are set before Connect so that no early event
    // is lost.
    client.listener.on_call = [this](const platform::net::RelayPlayer&, const platform::net::RemoteCall& c) {
      heard.push_back(c);
    };
    client.listener.on_join = [this](bool ok, const std::string&) { joined = ok; };
    client.Connect("127.0.0.1", 5227, record, world.net.Factory());
    // Each Poll handles what has arrived so far: the first completes the connection before a
    // channel is asked for, the second brings the answer to the join. Tests read `joined` straight
    // after construction without polling again.
    client.Poll();
    client.JoinWithPartner(room, partner);
    client.Poll();
  }
  // Polls first, so calls that reached the peer since the last look are included. The count runs
  // from the start of the listener or from the last time a test cleared `heard`, and does not
  // reset itself.
  int Count(const std::string& name) {
    client.Poll();
    int n = 0;
    // The comparison adds 1 for a matching name and 0 for another.
    for (const auto& c : heard) n += c.name == name;
    return n;
  }
  platform::net::RelayClient client{"listener"};
  std::vector<platform::net::RemoteCall> heard;
  // Stays false when the join is refused, and equally when no answer came.
  bool joined = false;
};

class NetConnectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = std::make_unique<OnlineWorld>();
    device = std::make_unique<Device>(*world, "white", 404);
  }
  // The device goes before the world it was built on.
  void TearDown() override {
    device.reset();
    world.reset();
  }
  // An online game as white against a peer that is no device, with its channel joined.
  void StartGameAgainstListener() {
    // Side +1 is white, so the local player's turn comes without a move from the peer. The second
    // wait is separate because the scene can be ready for a move before the kit's link is up.
    device->StartOnlineGame(FakeRecord(kOpponent, "Listener"), +1, device->Uniq());
    ASSERT_TRUE(StepUntil({device.get()}, [&] { return device->LocalTurn(); }, 900));
    ASSERT_TRUE(StepUntil({device.get()}, [&] {
      return device->Run([] { return NetConnector::IsNetworkAlive(NetType::Tnet); });
    }, 300));
  }
  // Adding 0.5 rounds to the nearest frame count. 0.1f is slightly more than 0.1, so 14 s divided
  // by it gives just under 140; plain truncation would step 139 frames and fall short.
  void Seconds(double seconds, float frame = 0.1f) {
    device->host().Step(static_cast<int>(seconds / frame + 0.5), frame);
  }
  std::unique_ptr<OnlineWorld> world;
  std::unique_ptr<Device> device;
};

// The two background loops, on real time: the device registers once the server's
// address is resolved and the external-address lookup has been tried.
TEST(ConnectionLoops, ResolveTheServerAndTryTheExternalAddressThenStop) {
  platform::LogCapture log;
  OnlineWorld world;
  Device device(world, "loops", 505, /*background_lookups=*/true);
  device.Run([] { SessionManager::OnMainMenu(); });
  bool registered = false;
  // The loops run on real time, so stepping frames alone would finish before they got anywhere.
  // 2000 rounds with a 5 ms sleep allow them at least ten seconds.
  for (int i = 0; i < 2000 && !registered; ++i) {
    device.host().Step(1, Device::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    registered = device.Registered();
  }
  ASSERT_TRUE(registered) << "the lookup counts as tried before the address is known";
  // Registration can be reached while a loop is still finishing, so the end of both is awaited
  // separately, with the same real sleeps.
  const auto loops_running = [&] {
    return device.Run([] { return NetworkManager::instance()->resolveLoopRunning() ||
                                  NetworkManager::instance()->localLoopRunning(); });
  };
  for (int i = 0; i < 2000 && loops_running(); ++i) {
    device.host().Step(1, Device::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(loops_running()) << "both loops end once their answer is known";
  device.host().Step(1, Device::kFrame);
  device.Run([] {
    NetworkManager* kit = NetworkManager::instance();
    EXPECT_EQ(kit->ip_endpoint, "127.0.0.1");
    EXPECT_EQ(kit->ip_local, "127.0.0.1");
  });
  EXPECT_TRUE(log.Contains("UpdateIPEndpoint END 127.0.0.1 127.0.0.1"));
  EXPECT_TRUE(log.Contains("SetIP 127.0.0.1")) << "the address the relay sees";
}

// The layers below reach the controller through the calls it lends them: a
// duplicate that removes itself leaves them with the kept controller, and once
// that one is destroyed they reach nothing.
TEST_F(NetConnectorTest, LowerLayersReachTheKeptControllerUntilItIsDestroyed) {
  const auto request = [](int ply) {
    MoveTransmitt move;
    move.move_num = ply;
    return move;
  };
  // Declared outside Run because the callback set below keeps a reference to it across several
  // later steps.
  std::vector<int> queued;
  device->Run([&] {
    NetConnector* kept = NetConnector::instance();
    ASSERT_NE(kept, nullptr);
    // Set on the kept controller alone. A ply that lands in `queued` therefore proves that the
    // call reached this one and not the duplicate.
    kept->on_move_queued = [&](const MoveTransmitt& move) { queued.push_back(move.move_num); };
    platform::GameObject::Create("NetConnector").AddComponent<NetConnector>();
  });
  // The frame in which the duplicate notices the kept controller and removes itself.
  device->host().Step(1, Device::kFrame);
  device->Run([&] {
    NetConnector* kept = NetConnector::instance();
    hooks::Call(RulesHooks::S().QueSendMove, request(5));
    EXPECT_EQ(queued, std::vector<int>{5}) << "the duplicate took nothing with it";
    // Immediate destruction, so the call on the next line meets the dead controller within the
    // same frame, before any later clean-up could hide a stale pointer. `kept` must not be used
    // from here on.
    platform::DestroyImmediate(kept->gameObject());
    hooks::Call(RulesHooks::S().QueSendMove, request(6));
  });
  EXPECT_EQ(queued, std::vector<int>{5}) << "a destroyed controller is never called";
  device->host().Step(1, Device::kFrame);
  device->Run([] {
    // One call from each of the four layers is looked at: rules, session, game screen and menus.
    // An empty one tests as false.
    EXPECT_FALSE(RulesHooks::S().QueSendMove);
    EXPECT_FALSE(SessionHooks::S().SetNetConnection);
    EXPECT_FALSE(GameScreenHooks::S().TxMessage);
    EXPECT_FALSE(MenusHooks::S().PrepareTimers);
  });
}

TEST_F(NetConnectorTest, RepeatedAndPairedModeRequestsDoNotReconnect) {
  platform::LogCapture log;
  NetConnector& net = device->net();
  device->Run([&] { net.SetNetConnection(ConnectionType::DISCONNECTED); });
  EXPECT_EQ(net.GetConnectionType(), ConnectionType::REGISTER) << "unregistered players keep the server link";
  // Kept to show at the end that a first connection did fill in this name, so the marker written
  // next replaces a real value.
  const std::string name = device->Run([] { return NetworkManager::instance()->p_name_requested; });
  // A new connection would write the requested name again. The marker surviving two further mode
  // requests shows that neither opened one.
  device->Run([] { NetworkManager::instance()->p_name_requested = "untouched"; });
  device->Run([&] { net.SetNetConnection(ConnectionType::LobbyRegister); });
  EXPECT_EQ(net.GetConnectionType(), ConnectionType::LobbyRegister);
  device->Run([&] { net.SetNetConnection(ConnectionType::LobbyRegister); });
  EXPECT_EQ(device->Run([] { return NetworkManager::instance()->p_name_requested; }), "untouched")
      << "the registration pair shares one connection";
  // The log line is written for each request, the repeated one included, so it counts 2 although
  // nothing reconnected.
  EXPECT_EQ(log.Count("SetNetConnection LobbyRegister"), 2u);
  EXPECT_FALSE(name.empty());
}

TEST_F(NetConnectorTest, TheDisconnectedModeDropsBothLinks) {
  device->Run([] { SessionManager::OnMainMenu(); });
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return device->Registered(); }, 900));
  // The condition is never true, so this simply steps five frames, in which the registered player
  // on the main menu falls back to the disconnected mode.
  StepUntil({device.get()}, [] { return false; }, 5);
  EXPECT_EQ(device->net().GetConnectionType(), ConnectionType::DISCONNECTED);
  // Long after, nothing has connected again.
  Seconds(10);
  EXPECT_FALSE(device->Run([] { return NetworkManager::instance()->kit().isConnected(); }));
  EXPECT_FALSE(device->Run([] { return PhotonNetworkManager::instance()->cloud().isConnected(); }));
}

TEST_F(NetConnectorTest, APendingMoveGoesOutNowThenEveryFiveSecondsUntilConfirmed) {
  StartGameAgainstListener();
  Listener peer(*world, "tnet:10", device->Uniq());
  // Three players means the device, the listener and the server. Waiting for them ensures that the
  // move is sent with the peer already known in the channel.
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return device->Run([] { return NetworkManager::instance()->kit().players().size() >= 3; }); }, 300));
  device->Move("e2e4");
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return peer.Count("RxMove2") == 1; }, 300));
  // Stamps are whole seconds: the resends fall on the queueing second plus 5, 10.
  const int64_t queued = device->Run([] { return NetConnector::instance()->t_send_move_respond_init; });
  // Steps until the controller's own clock shows the given second. Frames of 0.05 s stop soon
  // after the second turns, and 400 of them allow 20 s.
  const auto until_second = [&](int64_t second) {
    ASSERT_TRUE(StepUntil({device.get()}, [&] { return device->Run([] { return NetConnector::Now(); }) >= second; },
                          400, 0.05f));
  };
  // Probes on both sides of each resend. If the move was queued at second 100, there is one copy
  // at 104, two at 105, still two at 109 and three at 110. The single extra frames let a resend go
  // out when the second turned at the very end of a step.
  until_second(queued + 4);
  EXPECT_EQ(peer.Count("RxMove2"), 1);
  until_second(queued + 5);
  device->host().Step(1, 0.05f);
  EXPECT_EQ(peer.Count("RxMove2"), 2);
  until_second(queued + 9);
  EXPECT_EQ(peer.Count("RxMove2"), 2);
  until_second(queued + 10);
  device->host().Step(1, 0.05f);
  EXPECT_EQ(peer.Count("RxMove2"), 3);

  // A confirmation of another ply leaves the move pending; its own ply ends it.
  const std::string own = device->Uniq();
  // e2e4 is ply 1, so a confirmation of 0 belongs to another move and must not clear the pending
  // one.
  peer.client.Send(platform::net::kAllPlayers, MakeCall("RxMoveConfirmation", 0, own));
  Seconds(0.5);
  EXPECT_TRUE(device->net().mTransmitt);
  peer.client.Send(platform::net::kAllPlayers, MakeCall("RxMoveConfirmation", 1, own));
  Seconds(0.5);
  EXPECT_FALSE(device->net().mTransmitt);
  // Ten seconds would hold two more resends if the move were still pending, so an unchanged 3
  // shows that the schedule ended.
  Seconds(10.0);
  EXPECT_EQ(peer.Count("RxMove2"), 3);
  // About 21 s have passed: 10 up to the third copy, 1 around the confirmations and 10 after them.
  // 15 clocks leave room for slack at one a second, and both names of the clock call are accepted.
  EXPECT_GE(peer.Count("RxPlayerTime3") + peer.Count("RxPlayerTime2"), 15) << "the clock goes out once a second";
}

TEST_F(NetConnectorTest, TheGameChannelAdmitsTheOpponentAndNobodyWhoseNameHoldsItsId) {
  StartGameAgainstListener();
  // The impostor joins first, carries the opponent's id in its name field and
  // names the device as its partner.
  Listener impostor(*world, "tnet:10", device->Uniq(), FakeRecord("IMPOx810", std::string("x") + kOpponent));
  Listener peer(*world, "tnet:10", device->Uniq());
  ASSERT_TRUE(StepUntil({device.get()}, [&] {
    return device->Run([] { return NetworkManager::instance()->kit().players().size() >= 3; });
  }, 300));
  EXPECT_FALSE(impostor.joined);
  EXPECT_TRUE(peer.joined);
  // Exactly the device, the server and the true opponent; an admitted impostor would make four.
  EXPECT_EQ(device->Run([] { return NetworkManager::instance()->kit().players().size(); }), 3u);
  device->Move("d2d4");
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return peer.Count("RxMove2") == 1; }, 300));
  // Count polls first, so a copy of the move that had been relayed to the impostor would be seen
  // here.
  EXPECT_EQ(impostor.Count("RxMove2"), 0);
}

struct Suspension {
  int priority;
  float kit_timeout;
  bool kit_may_suspend;
  bool cloud_may_suspend;
};
void PrintTo(const Suspension& s, std::ostream* os) { *os << s.priority << "/" << s.kit_timeout; }

class SuspensionRule : public NetConnectorTest, public ::testing::WithParamInterface<Suspension> {};

// Both questions are asked of one state, set by hand, so the answers depend on the priority and
// the kit time-out and not on a running game.
TEST_P(SuspensionRule, FollowsPriorityAndKitTimeout) {
  device->Run([&] {
    SessionManager::State& s = SessionManager::S();
    s.registered = true;
    s.nettype_priority = GetParam().priority;
    s.disconnection_timeout_tn = GetParam().kit_timeout;
    NetConnector* net = NetConnector::instance();
    EXPECT_EQ(net->IsNetCanBeSuspended(NetType::Tnet), GetParam().kit_may_suspend);
    EXPECT_EQ(net->IsNetCanBeSuspended(NetType::Photon), GetParam().cloud_may_suspend);
  });
}

// Priorities 0 to 3 behave like two switches: 1 lets the cloud be suspended, 2 the kit, 3 both, 0
// neither. The last row repeats priority 3 with a kit time-out of 0, which takes the permission
// from both.
INSTANTIATE_TEST_SUITE_P(Priorities, SuspensionRule,
                         ::testing::Values(Suspension{0, 10, false, false}, Suspension{1, 10, false, true},
                                           Suspension{2, 10, true, false}, Suspension{3, 10, true, true},
                                           Suspension{3, 0, false, false}),
                         [](const auto& info) {
                           // GoogleTest wants unique names of letters, digits and underscores.
                           // Priority 3 occurs twice, so the time-out is part of the name.
                           return "priority_" + std::to_string(info.param.priority) + "_timeout_" +
                                  std::to_string(static_cast<int>(info.param.kit_timeout));
                         });

// With the kit time-out at its default 0, a second of silence from the opponent
// releases both transports and has the cloud connect afresh, once until a clock
// arrives again.
TEST_F(NetConnectorTest, TheDefaultKitTimeoutHasASilentGameReconnectTheCloudOnce) {
  platform::LogCapture log;
  StartGameAgainstListener();
  // The behaviour below depends on this default, so a changed default stops the test here instead
  // of failing it obscurely later.
  ASSERT_EQ(device->Run([] { return SessionManager::GetDisconnectionTimeoutTn(); }), 0.0f);
  // This opponent sits in the channel but sends no clock, so the silence comes from the missing
  // clocks and not from an empty channel.
  Listener peer(*world, "tnet:10", device->Uniq());
  const auto cloud_up = [&] { return device->Run([] { return PhotonNetworkManager::instance()->IsConnected(); }); };
  Seconds(3.0);
  EXPECT_EQ(log.Count("ReconnNetwork"), 1u);
  EXPECT_TRUE(device->Run([] { return NetConnector::instance()->has_network_reconn; }));
  EXPECT_TRUE(StepUntil({device.get()}, cloud_up, 300)) << "the cloud connects again by itself";
  // Thirty seconds hold many more one-second silences. The flag has_network_reconn checked above
  // marks the request as made, and the count stays at 1.
  Seconds(30.0);
  EXPECT_EQ(log.Count("ReconnNetwork"), 1u) << "one request until a clock arrives";
}

TEST_F(NetConnectorTest, KeyUWritesTheKitsPlayerListToTheLog) {
  StartGameAgainstListener();
  Listener peer(*world, "tnet:10", device->Uniq());
  ASSERT_TRUE(StepUntil({device.get()}, [&] {
    return device->Run([] { return NetworkManager::instance()->kit().players().size() >= 3; });
  }, 300));
  // Opened after everyone has joined, so records logged while connecting cannot satisfy the checks
  // below.
  platform::LogCapture log;
  device->host().PressKey(platform::KeyCode::U);
  device->host().Step();
  EXPECT_TRUE(log.Contains(device->Record())) << "the own record";
  EXPECT_TRUE(log.Contains(FakeRecord(kOpponent, "Listener"))) << "the opponent's";
  EXPECT_TRUE(log.Contains(online::ServerRecord())) << "and the server's";

  // Typing a "u" into a selected text field writes no list.
  platform::LogCapture typing;
  // The selected field is what makes the difference: the same key is pressed in the same game, and
  // this time the list must not be written.
  device->Run([] { platform::GameObject::Create("chat_input").AddComponent<platform::UIInput>().SetSelected(true); });
  device->host().PressKey(platform::KeyCode::U);
  device->host().Step();
  EXPECT_FALSE(typing.Contains(device->Record())) << "a letter typed into the chat";
}

// The same request goes to both transports. With an opponent of version 2 the kit ignores it and
// the cloud obeys, so the cloud's flag also proves that the request itself works.
TEST_F(NetConnectorTest, AnOldOpponentCannotHaveTheKitSuspended) {
  device->Run([] {
    SessionManager::S().game_mode = GameMode::Online;
    SessionManager::S().opponent_gamever = 2;
    NetConnector::instance()->SuspendNetType(true, NetType::Tnet);
    NetConnector::instance()->SuspendNetType(true, NetType::Photon);
  });
  EXPECT_FALSE(device->Run([] { return NetworkManager::instance()->suspend; }));
  EXPECT_TRUE(device->Run([] { return PhotonNetworkManager::instance()->suspend; }));
}

TEST_F(NetConnectorTest, ASilentServerEngineFallsBackToTheLocalEngineOnce) {
  platform::LogCapture log;
  // Registered without the server: the level engine is marked available, but
  // nobody answers its requests.
  device->Run([] {
    SessionManager::State& s = SessionManager::S();
    // Set by hand because no registration takes place in this test.
    s.registered = true;
    s.engine_orlek_ok = 1;
    s.engine_default_overrideLevel = 6;
    s.defauilt_ai_level = 6;
    s.opt_side = 1;
    SessionManager::SetGameMode(GameMode::OneP);
    SessionManager::ApplyGameOptions();
    // Written after ApplyGameOptions so that opt_side = 1 from above cannot replace it.
    s.side = -1;  // the computer opens
    NetConnector::instance()->PrepareTimers();
  });
  // Takes the server off both relays. With it gone from just one, a request could still be
  // answered over the other.
  world->kit.SetResident("", nullptr);
  world->cloud.SetResident("", nullptr);
  ASSERT_TRUE(device->host().LoadScene(kGameScene));
  // This log line marks the wait for the server's engine, and the seconds below are counted from
  // it.
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return log.Contains("O ONLINE"); }, 900));
  // The limit is 5 + 10 = 15 s. At 14 s no move may have been made, at 16 s the local engine must
  // have played one.
  Seconds(14.0);
  EXPECT_EQ(device->Run([&] { return device->Chess()->move_num; }), 0) << "grace of 5 s plus 10 s";
  Seconds(2.0);
  EXPECT_EQ(device->Run([&] { return device->Chess()->move_num; }), 1) << "the local engine played";
  // The mark for the server's engine is cleared by the fall-back, so the state no longer says that
  // it can be asked.
  EXPECT_EQ(device->Run([] { return SessionManager::S().engine_orlek_ok; }), 0);
}

TEST_F(NetConnectorTest, IndicatorsStayWithinZeroAndOneWhateverTheTimeouts) {
  device->Run([] {
    SessionManager::State& s = SessionManager::S();
    // Zero and a negative number are the inputs most apt to push a proportion out of its range.
    s.disconnection_timeout_self = 0.0f;
    s.disconnection_timeout_opponent = -5.0f;
    NetConnector::instance()->PrepareTimers();
  });
  // 400 frames of a whole second, well beyond the 90 s and 180 s that apply when no time-out is
  // set.
  Seconds(400.0, 1.0f);
  device->Run([] {
    NetConnector* net = NetConnector::instance();
    for (bool opponent : {false, true}) {
      const float v = net->GetDisconnectionIndicatorValue(opponent);
      EXPECT_GE(v, 0.0f);
      EXPECT_LE(v, 1.0f);
      EXPECT_TRUE(net->GetDisconnectionIndicatorState(opponent));
    }
    // Time-outs of 0 or less count as the values before registration.
    EXPECT_FALSE(net->GetTimeRespondSendFail(400.0));
    EXPECT_TRUE(net->GetTimeRespondRecievedFail(180.0));
  });
}

}  // namespace

namespace {

TEST_F(NetConnectorTest, PausingDropsBothLinksAndTheUpkeepBringsThemBack) {
  // Registered by hand, so that the controller accepts the lobby mode, which uses both transports,
  // without a server exchange.
  device->Run([] {
    SessionManager::S().registered = true;
    NetConnector::instance()->SetNetConnection(ConnectionType::Lobby);
  });
  const auto both_up = [&] {
    return device->Run([] {
      return NetworkManager::instance()->status_online && PhotonNetworkManager::instance()->IsConnected();
    });
  };
  ASSERT_TRUE(StepUntil({device.get()}, both_up, 300));
  // Both links are checked with no frame in between, so the pause itself has to close them.
  device->host().Pause(true);
  EXPECT_FALSE(device->Run([] { return NetworkManager::instance()->kit().isConnected(); }));
  EXPECT_FALSE(device->Run([] { return PhotonNetworkManager::instance()->IsConnected(); }));
  // The test asks for no mode after the pause. The controller still holds the lobby mode and must
  // restore both links from it.
  device->host().Pause(false);
  EXPECT_TRUE(StepUntil({device.get()}, both_up, 300));
}

}  // namespace

namespace {

TEST(OnlineServices, AControllerBuiltWithASceneBringsItsTransportsOnce) {
  platform::HeadlessHost host({}, RegisterGameScenes);
  // SessionManager is the one object made by hand, so the four services asked about below come
  // from loading the scene.
  host.Run([] { platform::GameObject::Create("SessionManager").AddComponent<SessionManager>(); });
  ASSERT_TRUE(host.LoadScene(kGameScene));
  host.Step(2);
  const auto services = [&] {
    return host.Run([] {
      return std::vector<bool>{NetConnector::instance() != nullptr, NetworkManager::instance() != nullptr,
                               PhotonNetworkManager::instance() != nullptr, RFC_Manager::instance() != nullptr};
    });
  };
  EXPECT_EQ(services(), std::vector<bool>(4, true));
  // The same port the listeners in this file connect to.
  EXPECT_EQ(host.Run([] { return NetworkManager::instance()->server_port; }), 5227) << "it woke";
  // Remembered to compare after the second load: a non-null instance alone could also be a fresh
  // one that took the old one's place.
  NetworkManager* kit = host.Run([] { return NetworkManager::instance(); });
  ASSERT_TRUE(host.LoadScene(kGameScene));
  host.Step(2);
  EXPECT_EQ(services(), std::vector<bool>(4, true));
  EXPECT_EQ(host.Run([] { return NetworkManager::instance(); }), kit) << "kept across loads, no second one";
}

}  // namespace

namespace {

TEST_F(NetConnectorTest, AnOpponentOfVersionTwoGetsTheOldClockOnTheSharedGameChannel) {
  const std::string old_peer = FakeRecord("OLDAx210", "Old");
  device->StartOnlineGame(old_peer, +1, device->Uniq());
  // Channel 2 is the shared one, as the channel cases further down show for peers that get no
  // channel of their own.
  EXPECT_EQ(device->Run([] { return SessionManager::GetOnlineGameInfo().tnet_channel_id; }), 2);
  // Joins with the old peer's record, because the default listener is not the opponent of this
  // game.
  Listener peer(*world, "tnet:2", device->Uniq(), old_peer);
  // Waiting for three old clocks gives the new form several chances to appear, so the zero on the
  // next line carries weight.
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return peer.Count("RxPlayerTime2") >= 3; }, 300));
  EXPECT_EQ(peer.Count("RxPlayerTime3"), 0);
}

TEST_F(NetConnectorTest, MatchingWithoutAServerLogsNoServerAndSendsNothing) {
  world->kit.SetResident("", nullptr);
  world->cloud.SetResident("", nullptr);
  platform::LogCapture log;
  AutomatchFilterView filter;
  device->Run([&] {
    // With no server on either relay nobody could register the device, so the flag is set
    // directly.
    SessionManager::S().registered = true;
    // A search starts in two calls: step 1 hands over the filter, step 2 the view that receives
    // the match and the order to go. The view is null here because no match can come.
    NetConnector::instance()->InitAutomach(&filter, nullptr, 1);
    NetConnector::instance()->InitAutomach(nullptr, nullptr, 2);
  });
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return log.Contains("NO SERVER"); }, 300));
  EXPECT_TRUE(device->net().automach_process) << "the search goes on asking";
}

}  // namespace

namespace {

TEST_F(NetConnectorTest, TheCloudRegistrationLeavesOutTheDeviceIdAndTheAddress) {
  const auto request = [&](NetType via) {
    return device->Run([&] {
      // As in the tests of forged calls, the casts give both branches the common base type.
      TransportAdapter* adapter = via == NetType::Tnet ? static_cast<TransportAdapter*>(RFC_Manager::instance())
                                                       : static_cast<TransportAdapter*>(PhotonNetworkManager::instance());
      return adapter->RegisterRequestText();
    });
  };
  const std::string kit = request(NetType::Tnet);
  const std::string cloud = request(NetType::Photon);
  const std::string own = device->Uniq();
  // rfind with start 0 can match at the very beginning alone, so this is a test for a prefix.
  EXPECT_EQ(kit.rfind("idxuser=", 0), 0u);
  // The leading ";" ties the match to a whole key, so that a longer key ending in the same letters
  // does not count.
  EXPECT_NE(kit.find(";device_id=device-white;"), std::string::npos) << kit;
  EXPECT_NE(kit.find(";ip=127.0.0.1;"), std::string::npos) << kit;
  EXPECT_NE(kit.find(";player_uniq=" + own + ";"), std::string::npos);
  EXPECT_NE(kit.find(";user_consent_acceptance="), std::string::npos);
  // Here the ";" is left out on purpose of strictness: the key must not appear at the start
  // either, nor as the tail of another key.
  EXPECT_EQ(cloud.find("device_id="), std::string::npos) << cloud;
  EXPECT_EQ(cloud.find("ip="), std::string::npos) << cloud;
  EXPECT_NE(cloud.find(";playerRaw=" + device->Record() + ";"), std::string::npos);
}

}  // namespace

namespace {

struct ChannelCase {
  const char* name;
  int tnet_slot;
  int cloud_port;
  int opponent_version;
  bool separate_channels;
  int channel;
};
void PrintTo(const ChannelCase& c, std::ostream* os) { *os << c.name; }

class GameChannelRule : public NetConnectorTest, public ::testing::WithParamInterface<ChannelCase> {};

// With slot 3 and port 2 the channel is 3 * 10 + 2 = 32. That holds for slots 1 to 5, ports 0 to
// 4, opponents from version 8 on and a server that permits separate channels. In every other row
// one of these conditions fails and the result is the shared channel 2.
TEST_P(GameChannelRule, IsSlotTimesTenPlusPortOnlyForValidSlotsAndNewPeers) {
  const ChannelCase& c = GetParam();
  device->Run([&] {
    SessionManager::S().tn_separate_online_channel = c.separate_channels;
    EXPECT_EQ(NetConnector::GameChannel(c.tnet_slot, c.cloud_port, c.opponent_version), c.channel);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Channels, GameChannelRule,
    ::testing::Values(ChannelCase{"first_slot_first_port", 1, 0, 8, true, 10},
                      ChannelCase{"last_slot_last_port", 5, 4, 8, true, 54},
                      ChannelCase{"middle", 3, 2, 9, true, 32},
                      ChannelCase{"version_seven_shares", 3, 2, 7, true, 2},
                      ChannelCase{"server_forbids_separate", 3, 2, 8, false, 2},
                      ChannelCase{"slot_zero", 0, 2, 8, true, 2},
                      ChannelCase{"slot_six", 6, 2, 8, true, 2},
                      ChannelCase{"port_negative", 3, -1, 8, true, 2},
                      ChannelCase{"port_five", 3, 5, 8, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Remembers the matches handed to the search screen.
struct RecordingSearchView : AutomatchSearchView {
  void SetPcount(int) override {}
  // Keeps the two slots and the side, the values the test expects to arrive unchanged.
  void OnMach(const std::string&, int, int, int, int tnet_id, int ph_id, int side, bool) override {
    matches.push_back({tnet_id, ph_id, side});
  }
  // One entry per call, so an empty list means that no match was passed on, and two entries would
  // reveal a match handed over twice.
  std::vector<std::vector<int>> matches;
};

struct MatchCase {
  const char* name;
  int tnet_slot;
  int cloud_port;
  int side;
  bool record_usable;
  bool accepted;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class AutomatchStart : public NetConnectorTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(AutomatchStart, TakesOnlyAMatchWithValidSlotsSideAndRecord) {
  const MatchCase& c = GetParam();
  RecordingSearchView search;
  // "short" stands for a record that cannot be read; the other arguments of that case are valid,
  // so the record alone causes the refusal.
  const std::string record = c.record_usable ? FakeRecord(kOpponent, "Matched") : std::string("short");
  device->Run([&] {
    NetConnector* net = NetConnector::instance();
    // Step 2 sets the search going. Without it automach_process would not be true beforehand, and
    // a refused match could not be seen to leave it so.
    net->InitAutomach(nullptr, &search, 2);
    net->AutomachStartGame(record, 1, 5, 0, c.tnet_slot, c.cloud_port, c.side, false);
    EXPECT_EQ(net->automach_process, !c.accepted) << "a refused match keeps the search going";
  });
  if (c.accepted) {
    EXPECT_EQ(search.matches, (std::vector<std::vector<int>>{{c.tnet_slot, c.cloud_port, c.side}}));
  } else {
    EXPECT_TRUE(search.matches.empty());
  }
}

// Valid are kit slots 1 to 5, cloud ports 0 to 4 and a side of 1 or -1. The two accepted rows sit
// at the ends of the ranges; each refused row breaks one condition.
INSTANTIATE_TEST_SUITE_P(
    Matches, AutomatchStart,
    ::testing::Values(MatchCase{"white_first_slot", 1, 0, 1, true, true},
                      MatchCase{"black_last_slot", 5, 4, -1, true, true},
                      MatchCase{"slot_zero", 0, 0, 1, true, false}, MatchCase{"slot_six", 6, 0, 1, true, false},
                      MatchCase{"port_negative", 1, -1, 1, true, false},
                      MatchCase{"port_five", 1, 5, 1, true, false}, MatchCase{"side_zero", 1, 0, 0, true, false},
                      MatchCase{"side_two", 1, 0, 2, true, false},
                      MatchCase{"unreadable_record", 1, 0, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The stand-in server's answer with the three disconnection time-outs set to `value`.
std::string AnswerWithTimeouts(const std::string& value) {
  std::string answer = GameServer::RegistrationAnswer();
  for (const std::string key : {"disconnection_timeout_self=", "disconnection_timeout_opponent=", "backup_timeout="}) {
    // Replaces what stands between "=" and the next ";", so "key=25;rest" with the value "0"
    // becomes "key=0;rest". Each key must be present in the answer and closed by a ";".
    const size_t at = answer.find(key);
    const size_t end = answer.find(';', at);
    answer.replace(at + key.size(), end - at - key.size(), value);
  }
  return answer;
}

struct UnsetTimeout {
  const char* name;
  const char* value;
  // Both own links go down, so no clock goes out; otherwise only the opponent is silent.
  bool own_links_down;
  int64_t ends_after;  // seconds of silence past which the game ends
  const char* log_line;
};
void PrintTo(const UnsetTimeout& c, std::ostream* os) { *os << c.name; }

class UnsetTimeouts : public NetConnectorTest, public ::testing::WithParamInterface<UnsetTimeout> {};

// Zero and negative both count as unset. The values then in force are 60 s before the backup host
// is tried, 180 s for a silent opponent and 90 s for the own links.
TEST_P(UnsetTimeouts, MeanTheValuesBeforeRegistration) {
  const UnsetTimeout& c = GetParam();
  platform::LogCapture log;
  // The altered answer goes through the ordinary registration, before the game starts, so the game
  // runs on time-outs the session took from the server's text.
  device->Run([&] { SessionManager::OnServerRegistered(AnswerWithTimeouts(c.value), false); });
  ASSERT_TRUE(device->Registered());
  StartGameAgainstListener();
  if (c.own_links_down) {
    device->Run([] {
      NetworkManager::instance()->DropConnection();
      PhotonNetworkManager::instance()->DropConnection();
    });
  }
  // Each case watches the silence its limit is measured by: time since the last clock sent, or
  // since the last one received.
  const auto silence = [&] {
    return device->Run([&] {
      const NetConnector* net = NetConnector::instance();
      return c.own_links_down ? net->SendSilence() : net->ReceiveSilence();
    });
  };
  // Frames of a quarter second; the controller's stamps are whole seconds.
  const auto until_silence = [&](int64_t seconds) {
    // 4000 frames of 0.25 s allow 1000 s, far more than the longest limit. The silence is read
    // from the controller itself, so time spent before it began does not shift the checks.
    ASSERT_TRUE(StepUntil({device.get()}, [&] { return silence() >= seconds; }, 4000, 0.25f)) << seconds;
  };
  if (!c.own_links_down) {
    until_silence(60);
    EXPECT_EQ(log.Count("SwichToBackup"), 0u) << "not before 60 s";
  }
  // The limit has to be exceeded, not just reached: at 180 s the game with a silent opponent still
  // runs, at 181 s it is over. For the own links the pair is 90 and 91.
  until_silence(c.ends_after);
  EXPECT_FALSE(device->GameOver()) << "not before " << c.ends_after << " s";
  EXPECT_FALSE(log.Contains("OnOnlineError"));
  EXPECT_EQ(log.Count("SwichToBackup"), 1u) << "after 60 s, once however often it is asked for";
  EXPECT_TRUE(device->Run([] { return NetworkManager::S().server_using_backup; }));
  until_silence(c.ends_after + 1);
  EXPECT_TRUE(device->GameOver());
  EXPECT_TRUE(log.Contains(c.log_line));
  if (!c.own_links_down) {
    EXPECT_TRUE(device->Run([] { return NetConnector::IsNetworkAlive(NetType::Tnet); }))
        << "the kit is back, on the backup host";
  }
}

// The word after OnOnlineError tells whose silence ended the game: True for the own links, False
// for the opponent.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnsetTimeouts,
    ::testing::Values(UnsetTimeout{"zero_opponent_silent", "0", false, 180, "OnOnlineError False"},
                      UnsetTimeout{"negative_opponent_silent", "-1", false, 180, "OnOnlineError False"},
                      UnsetTimeout{"zero_own_links_down", "0", true, 90, "OnOnlineError True"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
namespace {

// The move time sent with the own clock is the local player's: while the
// opponent is to move it is the full per-move maximum, never the opponent's
// own report echoed back.
TEST_F(NetConnectorTest, TheClockCarriesTheLocalMoveTimeNotTheOpponentsReport) {
  // Set before the game starts so that it is played with a limit of one minute per move, the 60
  // seconds expected at the end.
  device->Run([] { SessionManager::S().opt_time_movemax = 1; });
  StartGameAgainstListener();
  Listener peer(*world, "tnet:10", device->Uniq());
  ASSERT_TRUE(StepUntil({device.get()}, [&] {
    return device->Run([] { return NetworkManager::instance()->kit().players().size() >= 3; });
  }, 300));
  // Without an active limit per move the value in the clock call would say nothing about the rule
  // under test.
  ASSERT_TRUE(device->Run([] { return PlayerTimeManager::IsMovemaxActive(); }));
  device->Move("e2e4");
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return peer.Count("RxMove2") == 1; }, 300));
  // 17 is far from 60, so an echoed report could not be taken for the full local time. It is sent
  // after e2e4, while the opponent is to move.
  peer.client.Send(platform::net::kAllPlayers, MakeCall("RxPlayerTime3", 55.0f, 17.0f, kOpponent, device->Uniq()));
  // The report must have been taken in before clocks are collected, or they would show 60 merely
  // because there was nothing yet to echo. 17 is exact as a float, so == is reliable.
  ASSERT_TRUE(StepUntil({device.get()}, [&] {
    return device->Run([] { return PlayerTimeManager::instance()->opponent_movemax_time == 17.0f; });
  }, 300)) << "the opponent's report arrived";
  peer.client.Poll();  // the relay hands the peer its own report back too
  // Drops the returned report, whose 17 would fail the loop below, together with clocks sent
  // before it arrived. The Poll has to come first, or the report would slip in afterwards.
  peer.heard.clear();
  ASSERT_TRUE(StepUntil({device.get()}, [&] { return peer.Count("RxPlayerTime3") >= 2; }, 300));
  for (const auto& call : peer.heard) {
    if (call.name != "RxPlayerTime3") continue;
    // Guards the index below. std::get in turn throws if the argument is not a float, so the type
    // is checked along with the value.
    ASSERT_GE(call.args.size(), 2u);
    EXPECT_EQ(std::get<float>(call.args[1]), 60.0f);
  }
}

}  // namespace
