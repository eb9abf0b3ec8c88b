// Two and more players meet in the lobby through the stand-in server: the list
// follows who comes and goes, and a challenge ends in a game on both devices, or
// in the right popups closing when it is declined or withdrawn.
#include <algorithm>
#include <ostream>

#include "lobby_fixture.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_text_list.h"

namespace {

// Plays the lobby with two or three simulated devices that share one OnlineWorld and are stepped
// together. A test first brings everyone into the lobby, lets Alice challenge Bob through her
// list, and then answers, withdraws or disturbs the challenge while it watches popups, views and
// scenes on both sides. Nothing reaches another device until frames are stepped, so each action is
// followed by StepPlayers with a condition and a frame limit. Players are listed through the cloud
// as well as the kit, but challenges need the kit.
bool Lists(LobbyPlayer& p, const std::string& name) {
  const auto rows = p.Rows();
  return std::find(rows.begin(), rows.end(), name) != rows.end();
}

bool KitInLobby(LobbyPlayer& p) {
  return p.device.Run([] { return NetworkManager::instance()->status_online; });
}

class LobbyGame : public ::testing::Test {
 protected:
  // Declared before the players, which are built on it, so that it is also destroyed after them.
  OnlineWorld world;
  LobbyPlayer alice{world, "alice", 11};
  LobbyPlayer bob{world, "bob", 12};
  std::vector<LobbyPlayer*> both{&alice, &bob};

  void BothInLobby() {
    // Both devices are stepped during either walk, so Alice's keeps running in the lobby while Bob
    // is still on his way.
    WalkToLobby(alice, both);
    WalkToLobby(bob, both);
    ASSERT_TRUE(StepPlayers(both, [&] { return Lists(alice, "bob") && Lists(bob, "alice"); }, 900))
        << "the players never saw each other";
    // Play requests travel on the kit alone, which may join after the cloud has listed everyone.
    ASSERT_TRUE(StepPlayers(both, [&] { return KitInLobby(alice) && KitInLobby(bob); }, 600));
  }
  // Alice presses Bob's row; Bob's incoming popup opens.
  void AliceChallengesBob() {
    const auto rows = alice.Rows();
    // The row number is the position in the list. Bob has to be listed, which BothInLobby ensures;
    // otherwise this would be the number one past the last row.
    const auto at = std::find(rows.begin(), rows.end(), "bob") - rows.begin();
    // The press waits until Alice's menus are neither locked nor in an animation.
    ASSERT_TRUE(StepPlayers(both, [&] { return alice.Still(); }, 300));
    ClickRow(alice, static_cast<int>(at));
    ASSERT_TRUE(StepPlayers(both, [&] { return bob.Popup() == PopUpMenu::RequsetPlay_Rx && bob.Still(); }, 300));
    EXPECT_EQ(alice.Popup(), PopUpMenu::RequsetPlay_Tx);
  }
  // A failed ASSERT leaves just this helper and not the calling test, which goes on and fails at
  // its next wait.
  static void ClickRow(LobbyPlayer& p, int row) {
    ASSERT_TRUE(p.Click("OnlineMenu/list/rows/row" + std::to_string(row) + "/main/button"));
  }
};

// Each device puts its own player on top, so the two lists differ in order.
TEST_F(LobbyGame, TheOwnRowComesFirstAndTheOtherPlayerFollows) {
  BothInLobby();
  EXPECT_EQ(alice.Rows()[0], "alice");
  EXPECT_EQ(alice.Rows()[1], "bob");
  EXPECT_EQ(bob.Rows()[0], "bob");
  EXPECT_FALSE(alice.Shown("OnlineMenu/lobby_searching"));
  EXPECT_FALSE(alice.Shown("OnlineMenu/lobby_no_connection"));
}

TEST_F(LobbyGame, AnAcceptedChallengeStartsTheGameOnBothDevices) {
  BothInLobby();
  AliceChallengesBob();
  ASSERT_TRUE(bob.Click("requsetPlay_Rx/button_accept"));
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Scene() == kGameScene && bob.Scene() == kGameScene; }, 600));
  const auto a = alice.device.Run([] { return SessionManager::GetOnlineGameInfo(); });
  const auto b = bob.device.Run([] { return SessionManager::GetOnlineGameInfo(); });
  // The sides are 1 for white and -1 for black, so opposite sides are each other's negation.
  EXPECT_EQ(a.player_side, -b.player_side);
  EXPECT_EQ(a.ph_room_id, b.ph_room_id);
  // Room and channel must match on both devices, or the players would sit in separate games.
  EXPECT_EQ(a.tnet_channel_id, b.tnet_channel_id);
  EXPECT_EQ(a.player_opponent.id_uniq, bob.device.Uniq());
  EXPECT_EQ(b.player_opponent.id_uniq, alice.device.Uniq());
  EXPECT_EQ(alice.device.Run([] { return SessionManager::GetGameMode(); }), GameMode::Online);
}

TEST_F(LobbyGame, ADeclinedChallengeClosesTheIncomingPopupAndShowsTheDeclinedView) {
  BothInLobby();
  AliceChallengesBob();
  ASSERT_TRUE(bob.Click("requsetPlay_Rx/button_decline"));
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Shown("requsetPlay_Tx/play_request_declined"); }, 300));
  EXPECT_EQ(bob.Popup(), PopUpMenu::NONE);
  // The declined view replaces the waiting view inside the same popup, which stays open until
  // Alice closes it.
  EXPECT_FALSE(alice.Shown("requsetPlay_Tx/play_request_out"));
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Still(); }, 300));
  ASSERT_TRUE(alice.Click("requsetPlay_Tx/button_close"));
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Still(); }, 300));
  EXPECT_EQ(alice.Popup(), PopUpMenu::NONE);
  EXPECT_EQ(alice.Scene(), kMenusScene);
}

TEST_F(LobbyGame, AWithdrawnChallengeClosesBothPopupsAndALateAcceptIsIgnored) {
  BothInLobby();
  AliceChallengesBob();
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Still(); }, 300));
  ASSERT_TRUE(alice.Click("requsetPlay_Tx/button_close"));
  ASSERT_TRUE(StepPlayers(both, [&] { return bob.Popup() == PopUpMenu::NONE; }, 300));
  EXPECT_EQ(alice.Popup(), PopUpMenu::NONE);
  // An accept that crossed the withdrawal starts nothing.
  bob.device.Run([&] { platform::FindObjectOfType<MenuOnline>()->RequetPlay_Rx_accept(); });
  // The condition is never true, so all 90 frames run and a wrongly started game would have time
  // to load; the result is false by design and is not checked.
  StepPlayers(both, [] { return false; }, 90);
  EXPECT_EQ(alice.Scene(), kMenusScene);
  EXPECT_EQ(bob.Scene(), kMenusScene);
}

TEST_F(LobbyGame, AChallengedPlayerWhoLeavesTheLobbyIsShownAsUnreachable) {
  BothInLobby();
  AliceChallengesBob();
  EXPECT_FALSE(alice.Shown("requsetPlay_Tx/play_request_unreachable"));
  // Bob drops his whole connection without answering, so Alice has to learn of it from his absence
  // and not from a reply.
  bob.device.Run([] { NetConnector::instance()->SetNetConnection(ConnectionType::DISCONNECTED); });
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Shown("requsetPlay_Tx/play_request_unreachable"); }, 300))
      << "the challenge waits for a player who is gone";
  EXPECT_FALSE(alice.Shown("requsetPlay_Tx/play_request_out"));
  EXPECT_EQ(alice.Popup(), PopUpMenu::RequsetPlay_Tx) << "open until the challenger closes it";
}

TEST_F(LobbyGame, AChallengeToAPlayerListedOnlyThroughTheCloudSaysItCannotReachHim) {
  BothInLobby();
  // Bob's kit leaves the lobby; the cloud still lists him, but play requests
  // travel on the kit alone.
  bob.device.Run([] { NetworkManager::instance()->kit().Leave(); });
  // Alice's device learns of the departure some frames later; pressing the row sooner would test a
  // challenge to a player who still counts as reachable.
  ASSERT_TRUE(StepPlayers(both, [&] {
    return alice.device.Run([&] { return !NetConnector::instance()->CanReachPlayer(bob.device.Uniq()); });
  }, 300));
  // Makes sure that the cloud entry has outlived the kit's, since without a row there would be
  // nothing to press.
  ASSERT_TRUE(Lists(alice, "bob"));
  const auto rows = alice.Rows();
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Still(); }, 300));
  ClickRow(alice, static_cast<int>(std::find(rows.begin(), rows.end(), "bob") - rows.begin()));
  // A few frames are enough, because Alice's own device already knows that Bob cannot be reached
  // and no answer has to travel.
  StepPlayers(both, [] { return false; }, 5);
  EXPECT_EQ(alice.Popup(), PopUpMenu::RequsetPlay_Tx);
  EXPECT_TRUE(alice.Shown("requsetPlay_Tx/play_request_unreachable"));
  EXPECT_FALSE(alice.Shown("requsetPlay_Tx/play_request_out"));
}

TEST_F(LobbyGame, ALineTypedIntoTheChatReachesTheOtherPlayerAndEmptiesTheField) {
  BothInLobby();
  auto chat = [](LobbyPlayer& p) {
    return p.device.Run([] { return platform::FindObjectOfType<MenuOnline>()->chatList->paragraphs(); });
  };
  alice.device.Run([] {
    auto* input = platform::GameObject::Find("UI Root/OnlineMenu/chat_input")->GetComponent<platform::UIInput>();
    input->SetValue("good luck");
    input->Submit();
    // The field is checked in the same call as the submit, so it has to be emptied at once and not
    // on a later frame.
    EXPECT_EQ(input->value(), "");
  });
  ASSERT_TRUE(StepPlayers(both, [&] { return !chat(bob).empty(); }, 300)) << "the line never arrived";
  // The line arrives with colour markup: a bracketed colour opens a span and [-] closes it, one
  // for the sender's name and one for the text.
  EXPECT_EQ(chat(bob).back(), "[739E0E]alice: [-][213033]good luck[-]");
}

// A third player in the lobby sends a challenge state it has no part in.
struct StrayStateCase {
  const char* name;
  const char* state;
  bool to_challenger;  // sent to Alice (the challenger) or to Bob (the challenged)
};

void PrintTo(const StrayStateCase& c, std::ostream* os) { *os << c.name; }

class StrayChallengeState : public LobbyGame, public ::testing::WithParamInterface<StrayStateCase> {
 protected:
  // The base class has already built Alice and Bob, so Carol joins the same world as the third
  // player and the list below can point to all three.
  LobbyPlayer carol{world, "carol", 13};
  std::vector<LobbyPlayer*> all{&alice, &bob, &carol};
};

TEST_P(StrayChallengeState, FromAPlayerWhoIsNotTheOpponentChangesNothing) {
  BothInLobby();
  WalkToLobby(carol, all);
  // Carol's own kit must have joined too, or her stray state might never be sent and the test
  // would pass without testing anything.
  ASSERT_TRUE(StepPlayers(all, [&] { return Lists(carol, "alice") && Lists(carol, "bob") && KitInLobby(carol); }, 900));
  AliceChallengesBob();
  LobbyPlayer& target = GetParam().to_challenger ? alice : bob;
  // Read on the target's device before the call on Carol's, as each Run works on one device.
  const std::string uniq = target.device.Uniq();
  carol.device.Run([&] { NetConnector::instance()->LobbyRequestOut(uniq, GetParam().state); });
  StepPlayers(all, [] { return false; }, 90);
  // After 90 frames both popups and Alice's waiting view must be as they were before Carol's
  // message.
  EXPECT_EQ(alice.Popup(), PopUpMenu::RequsetPlay_Tx);
  EXPECT_TRUE(alice.Shown("requsetPlay_Tx/play_request_out"));
  EXPECT_FALSE(alice.Shown("requsetPlay_Tx/play_request_declined"));
  EXPECT_EQ(bob.Popup(), PopUpMenu::RequsetPlay_Rx);
  // The same state from the real opponent still counts.
  if (GetParam().to_challenger) {
    ASSERT_TRUE(bob.Click("requsetPlay_Rx/button_decline"));
    EXPECT_TRUE(StepPlayers(all, [&] { return alice.Shown("requsetPlay_Tx/play_request_declined"); }, 300));
  } else {
    // Bob's case uses the real withdrawal: Alice closes her popup, and that has to close his.
    ASSERT_TRUE(StepPlayers(all, [&] { return alice.Still(); }, 300));
    ASSERT_TRUE(alice.Click("requsetPlay_Tx/button_close"));
    EXPECT_TRUE(StepPlayers(all, [&] { return bob.Popup() == PopUpMenu::NONE; }, 300));
  }
}

// Each state goes to the side that would act on it: a refusal to the challenger, a withdrawal to
// the challenged player.
INSTANTIATE_TEST_SUITE_P(States, StrayChallengeState,
                         ::testing::Values(StrayStateCase{"DeclinedToTheChallenger", "request_declined", true},
                                           StrayStateCase{"DropToTheChallenged", "request_drop", false}),
                         [](const ::testing::TestParamInfo<StrayStateCase>& info) { return info.param.name; });

}  // namespace
