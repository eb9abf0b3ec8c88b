// Automatic matching on the stand-in server, on the in-process network: who is
// paired with whom when players quit, cancel, leave the matching channel, ask on
// sides or with filters that do not fit, when a copy of a request comes late,
// and when the server's connections drop under a waiting player.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "online/online_views.h"
#include "online_fixture.h"
#include "platform/core/log.h"

namespace {

struct MatchCatcher : AutomatchSearchView {
  void SetPcount(int count) override { pcount = count; }
  void OnMach(const std::string& record, int tMovemax, int tTotal, int, int, int, int side, bool) override {
    opponent = record.substr(0, 8), movemax = tMovemax, total = tTotal, own_side = side;
  }
  std::string opponent;
  int movemax = -1, total = -1, own_side = 0, pcount = 0;
};

// A device on the matching screens.
struct Searcher {
  Searcher(OnlineWorld& world, const std::string& name, uint64_t seed)
      : device(std::make_unique<Device>(world, name, seed)) {
    device->Run([] { SessionManager::OnMainMenu(); });
  }
  void Search() {
    device->Run([&] {
      SessionManager::S().opt_side = side;
      NetConnector::instance()->InitAutomach(&filter, nullptr, 1);
      NetConnector::instance()->InitAutomach(nullptr, &catcher, 2);
    });
  }
  // The server has the search on file.
  bool OnFile() { return device->Run([] { return NetConnector::instance()->automach_registered; }); }
  bool Matched() const { return catcher.own_side != 0; }
  std::string Uniq() { return device->Uniq(); }

  std::unique_ptr<Device> device;
  AutomatchFilterView filter = AutomatchFilterView::Widest();
  int side = 0;
  MatchCatcher catcher;
};

// What happens to the first searcher after it is on file and before the second asks.
enum class Then { Waits, Quits, Cancels, LeavesTheChannel };

struct MatchCase {
  const char* name;
  int a_side, b_side;
  void (*narrow)(Searcher& a, Searcher& b);  // null: both open to anything
  Then a_then;
  // Whom a newcomer open to anything meets: 'a' or 'b'; 0 when a meets b.
  char newcomer_meets;
};
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class MatchingWorld : public ::testing::Test {
 protected:
  OnlineWorld world;
  std::vector<Device*> Devices(std::initializer_list<Searcher*> searchers) {
    std::vector<Device*> devices;
    for (Searcher* s : searchers) {
      if (s->device) devices.push_back(s->device.get());
    }
    return devices;
  }
  bool Step(std::initializer_list<Searcher*> searchers, const std::function<bool()>& done, int frames = 600) {
    return StepUntil(Devices(searchers), done, frames);
  }
};

class Matching : public MatchingWorld, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(Matching, PairsOnlyPlayersWhoAreThereAndFitEachOther) {
  const MatchCase& c = GetParam();
  Searcher a(world, "ann", 31), b(world, "bob", 32), late(world, "cid", 33);
  a.side = c.a_side, b.side = c.b_side;
  if (c.narrow) c.narrow(a, b);
  ASSERT_TRUE(Step({&a, &b, &late}, [&] { return a.device->Registered() && b.device->Registered() && late.device->Registered(); }, 900));
  const std::string a_id = a.Uniq(), b_id = b.Uniq(), late_id = late.Uniq();

  a.Search();
  ASSERT_TRUE(Step({&a, &b, &late}, [&] { return a.OnFile(); }));
  switch (c.a_then) {
    case Then::Waits: break;
    case Then::Quits: a.device.reset(); break;
    case Then::Cancels: a.device->Run([&] { NetConnector::instance()->InitAutomach(&a.filter, nullptr, 1); }); break;
    case Then::LeavesTheChannel:
      // Off to the lobby without a word to the server.
      a.device->Run([] { NetConnector::instance()->SetNetConnection(ConnectionType::Lobby); });
      break;
  }
  b.Search();
  ASSERT_TRUE(Step({&a, &b, &late}, [&] { return b.OnFile(); }));
  Step({&a, &b, &late}, [&] { return b.Matched(); }, 300);
  const bool a_meets_b = c.newcomer_meets == 0;
  EXPECT_EQ(b.Matched(), a_meets_b) << (b.Matched() ? "matched with " + b.catcher.opponent : "not matched");
  if (a_meets_b) {
    EXPECT_EQ(b.catcher.opponent, a_id);
    EXPECT_EQ(a.catcher.opponent, b_id);
    EXPECT_EQ(a.catcher.own_side, -b.catcher.own_side);
    return;
  }
  EXPECT_FALSE(a.Matched());
  // Whoever still waits is not stuck: a newcomer open to anything is paired
  // with a waiting player, never with one who has gone.
  late.Search();
  ASSERT_TRUE(Step({&a, &b, &late}, [&] { return late.Matched(); })) << "the newcomer found nobody";
  EXPECT_EQ(late.catcher.opponent, c.newcomer_meets == 'a' ? a_id : b_id) << "the earliest waiting player who fits";
  EXPECT_EQ(world.server.waitingCount(), c.a_then == Then::Waits ? 1u : 0u);
}

void NonOverlappingLimits(Searcher& a, Searcher& b) { a.filter.tTotal_max = 10, b.filter.tTotal_min = 15; }
void NonOverlappingPerMove(Searcher& a, Searcher& b) { a.filter.tMovemax_max = 2, b.filter.tMovemax_min = 5; }
// Every player is rated 850.
void RatingOutOfRange(Searcher& a, Searcher&) { a.filter.tEloMin = 1200; }
// The first wants good connections only; the second kept one game of three.
void StabilityTooLow(Searcher& a, Searcher& b) {
  a.filter.tLan = 2;
  b.device->Run([] { SessionManager::S().lanP_record = {1, -1, -1}; });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Matching,
    ::testing::Values(MatchCase{"both_wait", 0, 0, nullptr, Then::Waits, 0},
                      MatchCase{"white_meets_black", 1, -1, nullptr, Then::Waits, 0},
                      MatchCase{"either_meets_black", 0, -1, nullptr, Then::Waits, 0},
                      MatchCase{"the_first_quits", 0, 0, nullptr, Then::Quits, 'b'},
                      MatchCase{"the_first_cancels", 0, 0, nullptr, Then::Cancels, 'b'},
                      MatchCase{"the_first_leaves_the_channel", 0, 0, nullptr, Then::LeavesTheChannel, 'b'},
                      MatchCase{"both_want_white", 1, 1, nullptr, Then::Waits, 'a'},
                      MatchCase{"both_want_black", -1, -1, nullptr, Then::Waits, 'a'},
                      MatchCase{"time_limits_apart", 0, 0, NonOverlappingLimits, Then::Waits, 'a'},
                      MatchCase{"per_move_limits_apart", 0, 0, NonOverlappingPerMove, Then::Waits, 'a'},
                      MatchCase{"rating_outside_the_range", 0, 0, RatingOutOfRange, Then::Waits, 'b'},
                      MatchCase{"stability_below_the_demand", 0, 0, StabilityTooLow, Then::Waits, 'a'}),
    [](const auto& info) { return std::string(info.param.name); });

using MatchingRules = MatchingWorld;

TEST_F(MatchingRules, TheGameHasTheSidesAskedForAndTheLowestTimesBothAccept) {
  Searcher a(world, "ann", 41), b(world, "bob", 42);
  a.side = -1;
  a.filter.tTotal_min = 10, a.filter.tTotal_max = 30, a.filter.tMovemax_min = 1;
  b.filter.tTotal_min = 15, b.filter.tMovemax_min = 3, b.filter.tMovemax_max = 10;
  ASSERT_TRUE(Step({&a, &b}, [&] { return a.device->Registered() && b.device->Registered(); }, 900));
  a.Search();
  ASSERT_TRUE(Step({&a, &b}, [&] { return a.OnFile(); }));
  b.Search();
  ASSERT_TRUE(Step({&a, &b}, [&] { return a.Matched() && b.Matched(); }));
  EXPECT_EQ(a.catcher.own_side, -1) << "the first asked for black";
  EXPECT_EQ(b.catcher.own_side, 1);
  for (const MatchCatcher* m : {&a.catcher, &b.catcher}) {
    EXPECT_EQ(m->total, 15);
    EXPECT_EQ(m->movemax, 3);
  }
  EXPECT_EQ(b.catcher.pcount, 2) << "the server counts who waits";
}

TEST_F(MatchingRules, ASearcherIsNeitherInTheLobbyNorChallengedThere) {
  Searcher a(world, "ann", 71), lobby(world, "lou", 72);
  ASSERT_TRUE(Step({&a, &lobby}, [&] { return a.device->Registered() && lobby.device->Registered(); }, 900));
  lobby.device->Run([] { NetConnector::instance()->SetNetConnection(ConnectionType::Lobby); });
  a.Search();
  ASSERT_TRUE(Step({&a, &lobby}, [&] { return a.OnFile(); }));
  const std::string a_id = a.Uniq();
  const auto in_room = [&](const std::string& room) {
    const auto players = world.kit.Players(room);
    return std::any_of(players.begin(), players.end(), [&](const auto& p) { return p.name.rfind(a_id, 0) == 0; });
  };
  EXPECT_FALSE(in_room("tnet:1")) << "the kit's lobby channel";
  EXPECT_TRUE(in_room("tnet:5")) << "the matching channel";
  EXPECT_FALSE(lobby.device->Run([&] { return NetConnector::instance()->CanReachPlayer(a_id); }));
}

TEST_F(MatchingRules, ALateCopyOfAMatchedRequestDoesNotQueueItsPlayerAgain) {
  Searcher a(world, "ann", 51), b(world, "bob", 52), c(world, "cid", 53);
  ASSERT_TRUE(Step({&a, &b, &c}, [&] {
    return a.device->Registered() && b.device->Registered() && c.device->Registered();
  }, 900));
  a.Search();
  ASSERT_TRUE(Step({&a, &b, &c}, [&] { return a.OnFile(); }));
  b.Search();
  ASSERT_TRUE(Step({&a, &b, &c}, [&] { return a.Matched() && b.Matched(); }));
  // Both still sit in the matching channel and room: the cloud's copy of each
  // request arrives now, after the match.
  const auto resend = [](Searcher& s) {
    s.device->Run([&] {
      const std::string record = NetConnector::RawPlayerName();
      const AutomatchFilterView& f = s.filter;
      PhotonNetworkManager::instance()->DoAutomachRegister(record, f.tMovemax_min, f.tMovemax_max, f.tTotal_min,
                                                           f.tTotal_max, f.tEloMin, f.tEloMax, f.tLan, s.side);
    });
  };
  resend(a);
  resend(b);
  EXPECT_EQ(world.server.waitingCount(), 0u) << "matched players are not waiting";
  c.Search();
  ASSERT_TRUE(Step({&a, &b, &c}, [&] { return c.OnFile(); }));
  Step({&a, &b, &c}, [&] { return c.Matched(); }, 300);
  EXPECT_FALSE(c.Matched()) << "matched with " << c.catcher.opponent;
  // A player who has played since comes back with its results changed: that is
  // a new search, and it is served.
  a.device->Run([] {
    SessionManager::S().wins_online += 1;
    NetConnector::instance()->SetNetConnection(ConnectionType::DISCONNECTED);
  });
  a.catcher = {};
  a.Search();
  ASSERT_TRUE(Step({&a, &b, &c}, [&] { return a.Matched() && c.Matched(); }));
  EXPECT_EQ(a.catcher.opponent, c.Uniq());
}

TEST_F(MatchingRules, AWaitingPlayerIsQueuedAgainWhenItsConnectionsComeBack) {
  Searcher a(world, "ann", 61), b(world, "bob", 62);
  ASSERT_TRUE(Step({&a, &b}, [&] { return a.device->Registered() && b.device->Registered(); }, 900));
  a.Search();
  ASSERT_TRUE(Step({&a, &b}, [&] { return a.OnFile(); }));
  ASSERT_EQ(world.server.waitingCount(), 1u);
  // The server's links all drop, as they do when it restarts.
  world.net.DisconnectAll();
  EXPECT_EQ(world.server.waitingCount(), 0u) << "a closed connection leaves the queue";
  ASSERT_TRUE(Step({&a, &b}, [&] { return world.server.waitingCount() == 1u; }, 900))
      << "the waiting screen asks again by itself";
  b.Search();
  ASSERT_TRUE(Step({&a, &b}, [&] { return a.Matched() && b.Matched(); }));
  EXPECT_EQ(a.catcher.opponent, b.Uniq());
}

}  // namespace
