// The chess clocks in the game scene with two players on one device (slot 0
// white, slot 1 black): counting down and up, the increment, busy time, the
// per-move maximum, time-over and take-backs.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game_screen_fixture.h"

namespace {

constexpr float kTolerance = 0.25f;

class ClocksTest : public GameScreenTest {
 protected:
  // Two players, with a time control given in minutes, minutes and seconds.
  void StartTwoPlayers(int limit, int movemax = 0, int incr = 0) {
    StartGame(GameMode::TwoP, [=](SessionManager::State&) { SessionManager::SetTimer(limit, movemax, incr); });
    // The view stays on one side, so no camera fade takes time between moves.
    Run([] { SessionManager::S().pref_camSwichMode = 1; });
    WaitSettled();
  }
  float Clock(int slot) { return Run([&] { return clocks_->GetPlayerTime(slot); }); }
  bool Over() { return Run([&] { return chess_->GetGameOver(); }); }
};

struct DirectionCase {
  const char* name;
  int limit_minutes;
  float start;
  float per_second;  // change of the running clock
};
void PrintTo(const DirectionCase& c, std::ostream* os) { *os << c.name; }

class ClockDirectionTest : public ClocksTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(ClockDirectionTest, RunningClockMovesAndTheOtherStands) {
  const DirectionCase& c = GetParam();
  StartTwoPlayers(c.limit_minutes);
  // The intro is over and was charged to no one.
  EXPECT_NEAR(Clock(0), c.start, kTolerance);
  EXPECT_NEAR(Clock(1), c.start, kTolerance);
  Wait(3.0f);
  EXPECT_NEAR(Clock(0), c.start + 3.0f * c.per_second, kTolerance);
  EXPECT_FLOAT_EQ(Clock(1), c.start);
}

INSTANTIATE_TEST_SUITE_P(Directions, ClockDirectionTest,
                         ::testing::Values(DirectionCase{"LimitCountsDown", 1, 60.0f, -1.0f},
                                           DirectionCase{"NoLimitCountsUp", 0, 0.0f, +1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClocksTest, IncrementGoesToTheMoverAndTheAnimationToNoOne) {
  StartTwoPlayers(1, 0, 5);
  Wait(4.0f);
  const float white_at_move = Clock(0);
  Play("e4");
  // The mover's clock stood during the slide and got the increment; black's
  // runs from the commit on.
  EXPECT_NEAR(Clock(0), white_at_move + 5.0f, 0.01f);
  const float black = Clock(1);
  EXPECT_NEAR(black, 60.0f, kTolerance);
  Wait(2.0f);
  EXPECT_NEAR(Clock(0), white_at_move + 5.0f, 0.01f);
  EXPECT_NEAR(Clock(1), black - 2.0f, kTolerance);
  // An increment can lift a clock above the limit; time used never goes below 0.
  Play("e5");
  EXPECT_GT(Clock(1), 60.0f);
  EXPECT_FLOAT_EQ(Run([&] { return clocks_->GetPlayerTimePassed(1); }), 0.0f);
}

TEST_F(ClocksTest, PromotionChoiceIsThinkingTime) {
  StartTwoPlayers(1);
  Run([&] { board_->pending_promotion = true; });
  const float before = Clock(0);
  Wait(2.0f);
  EXPECT_NEAR(Clock(0), before - 2.0f, kTolerance);
  Run([&] { board_->pending_promotion = false; });
}

struct TimeOverCase {
  const char* name;
  int limit_minutes;
  int movemax_minutes;
  // Plies played first, so the waiting starts at a turn commit.
  std::vector<std::string> plies;
  GameCondition expected;
};
void PrintTo(const TimeOverCase& c, std::ostream* os) { *os << c.name; }

class TimeOverTest : public ClocksTest, public ::testing::WithParamInterface<TimeOverCase> {};

TEST_P(TimeOverTest, SideToMoveLosesAndTheClocksStop) {
  const TimeOverCase& c = GetParam();
  StartTwoPlayers(c.limit_minutes, c.movemax_minutes);
  for (const std::string& ply : c.plies) Play(ply);
  const int losing_slot = c.expected == GameCondition::W_TIMEOVER ? 0 : 1;
  const auto time_left = [&] {
    return c.limit_minutes != 0 && c.movemax_minutes == 0 ? Clock(losing_slot)
                                                           : Run([&] { return clocks_->GetPlayerCurrentMoveTime(); });
  };
  // The game ends in the frame the time left reaches 0.
  ASSERT_TRUE(host_->RunUntil([&] { return time_left() == 0.0f; }, 800, kFrame));
  ASSERT_TRUE(Over());
  EXPECT_EQ(Condition(), c.expected);
  EXPECT_TRUE(menu_->gameOverTiemer) << "the game screen runs the end of the game";
  EXPECT_EQ(Run([] { return SessionManager::GetSide(); }), 1) << "results are told from white's view";
  const float white = Clock(0);
  const float black = Clock(1);
  Wait(3.0f);
  EXPECT_FLOAT_EQ(Clock(0), white);
  EXPECT_FLOAT_EQ(Clock(1), black);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, TimeOverTest,
    ::testing::Values(TimeOverCase{"WhiteClockRunsOut", 1, 0, {}, GameCondition::W_TIMEOVER},
                      TimeOverCase{"BlackClockRunsOut", 1, 0, {"e4"}, GameCondition::B_TIMEOVER},
                      TimeOverCase{"WhiteMoveTimeRunsOut", 0, 1, {"e4", "e5"}, GameCondition::W_TIMEOVER},
                      TimeOverCase{"BlackMoveTimeRunsOut", 5, 1, {"e4"}, GameCondition::B_TIMEOVER}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClocksTest, MoveTimeCountsDownWithAMaximumAndUpWithout) {
  StartTwoPlayers(0, 1);
  Play("e4");
  const float left = Run([&] { return clocks_->GetPlayerCurrentMoveTime(); });
  EXPECT_GT(left, 58.0f);
  Wait(10.0f);
  EXPECT_NEAR(Run([&] { return clocks_->GetPlayerCurrentMoveTime(); }), left - 10.0f, kTolerance);
  // Without a maximum the same value counts the time spent.
  Run([] { SessionManager::S().opt_time_movemax = 0; });
  EXPECT_NEAR(Run([&] { return clocks_->GetPlayerCurrentMoveTime(); }), 70.0f - left, kTolerance);
}

TEST_F(ClocksTest, OnePlayerGameKnowsNoMoveMaximum) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) {
    s.opt_side = 1;
    SessionManager::SetTimer(5, 1, 0);
  });
  WaitForLocalTurn();
  EXPECT_FALSE(PlayerTimeManager::IsMovemaxActive());
  Wait(70.0f);
  EXPECT_FALSE(Over());
  // The session's game start clears the limit: a one-player game counts up.
  EXPECT_GT(Clock(0), 69.0f);
}

TEST_F(ClocksTest, TakeBackRestoresTheClocksOfThePly) {
  StartTwoPlayers(1);
  Wait(5.0f);
  Play("e4");
  Wait(7.0f);
  const float white = Clock(0);
  const float black = Clock(1);
  Play("e5");
  Wait(2.0f);
  Run([&] { chess_->MoveUndo(); });
  WaitSettled();
  EXPECT_NEAR(Clock(0), white, kTolerance);
  EXPECT_NEAR(Clock(1), black, kTolerance);
  // Black is to move again and its clock goes on from there.
  Wait(1.0f);
  EXPECT_NEAR(Clock(1), black - 1.0f, kTolerance);
  EXPECT_NEAR(Clock(0), white, kTolerance);
}

TEST_F(ClocksTest, TakeBackAfterTimeOverReopensTheGameAndTheClocksRun) {
  StartTwoPlayers(1);
  Play("e4");
  Wait(61.0f);
  ASSERT_TRUE(Over());
  Run([&] { chess_->MoveUndo(); });
  WaitSettled();
  EXPECT_FALSE(Over());
  const float white = Clock(0);
  Wait(2.0f);
  EXPECT_NEAR(Clock(0), white - 2.0f, kTolerance);
}

}  // namespace
