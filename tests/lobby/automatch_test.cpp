// Automatic matching through the stand-in server: two players open the filter
// and the waiting screen, the server pairs them and both devices start the
// same online game; going back stops the search.
#include "lobby_fixture.h"
#include "online/menu_automatch.h"
#include "online/menu_automatch2.h"

namespace {

class Automatch : public ::testing::Test {
 protected:
  OnlineWorld world;
  LobbyPlayer alice{world, "alice", 21};
  LobbyPlayer bob{world, "bob", 22};
  std::vector<LobbyPlayer*> both{&alice, &bob};

  void ToWaitingScreen(LobbyPlayer& p) {
    WalkToLobby(p, both);
    ASSERT_TRUE(StepPlayers(both, [&] { return p.device.Registered(); }, 900));
    ASSERT_TRUE(StepPlayers(both, [&] { return p.Still(); }, 300));
    ASSERT_TRUE(p.Click("OnlineMenu/button_automatch"));
    ASSERT_TRUE(StepPlayers(both, [&] { return p.Still() && p.Current() == MenuName::Automatch1; }, 600));
    ASSERT_TRUE(p.Click("Automatch1/button_forward"));
    // Once there, a match may lock the menus at once for the game load.
    ASSERT_TRUE(StepPlayers(both, [&] { return p.Current() == MenuName::Automatch2; }, 600));
  }
};

TEST_F(Automatch, TheServerPairsTwoWaitingPlayersAndBothGamesStart) {
  ToWaitingScreen(alice);
  ToWaitingScreen(bob);
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Scene() == kGameScene && bob.Scene() == kGameScene; }, 1800))
      << "no match was made";
  const auto a = alice.device.Run([] { return SessionManager::GetOnlineGameInfo(); });
  const auto b = bob.device.Run([] { return SessionManager::GetOnlineGameInfo(); });
  EXPECT_EQ(a.player_side, -b.player_side);
  EXPECT_EQ(a.ph_room_id, b.ph_room_id);
  EXPECT_EQ(a.player_opponent.id_uniq, bob.device.Uniq());
  EXPECT_EQ(b.player_opponent.id_uniq, alice.device.Uniq());
  const std::string white_room = a.player_side == 1 ? alice.device.Uniq() : bob.device.Uniq();
  EXPECT_EQ(a.ph_room_id, white_room) << "the white player's id names the room";
}

TEST_F(Automatch, TheFilterIsStoredAndGoingBackStopsTheSearch) {
  ToWaitingScreen(alice);
  EXPECT_TRUE(alice.device.Run([] { return NetConnector::instance()->automach_process; }));
  ASSERT_TRUE(alice.Click("Automatch2/button_back"));
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Still() && alice.Current() == MenuName::Automatch1; }, 600));
  EXPECT_FALSE(alice.device.Run([] { return NetConnector::instance()->automach_process; }));
  // The filter written on closing is what the next opening reads.
  const int stored_min = alice.device.Run([] {
    return platform::DeviceContext::Current().prefs().GetInt("opt_automatch_tElo_min");
  });
  const int shown_min = alice.device.Run([] { return platform::FindObjectOfType<MenuAutomatch>()->tEloMin; });
  EXPECT_EQ(stored_min, shown_min);
  ASSERT_TRUE(alice.Click("Automatch1/button_back"));
  ASSERT_TRUE(StepPlayers(both, [&] { return alice.Still() && alice.Current() == MenuName::OnlineMenu; }, 600));
}

}  // namespace
