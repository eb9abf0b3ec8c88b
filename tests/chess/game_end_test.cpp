/*
 * Checks how the end of a game is scored for a given side, and when a placement holds nothing but
 * the two kings.
 */
#include "chess/game_end.h"

#include <gtest/gtest.h>

using namespace chess;

namespace {

// Results are 1 for a win, -1 for a loss and 0 for a draw or a running game. Resigning and
// disconnecting are told from the viewer's seat, so both sides get the same value; mate and
// time-over name the loser, so the sign flips.
TEST(OutcomeTest, TableForBothSides) {
  const struct {
    GameCondition condition;
    int white;
    int black;
  } rows[] = {
      {GameCondition::OK, 0, 0},
      {GameCondition::FIFTYMOVES, 0, 0},
      {GameCondition::THREEFOLD, 0, 0},
      {GameCondition::PLAYER_RESIGNED, -1, -1},
      {GameCondition::PLAYER_DISCONNECTED, -1, -1},
      {GameCondition::OPPONENT_RESIGNED, 1, 1},
      {GameCondition::OPPONENT_DISCONNECTED, 1, 1},
      {GameCondition::DRAW_AGREEMENT, 0, 0},
      {GameCondition::STALEMATE_W, 0, 0},
      {GameCondition::STALEMATE_B, 0, 0},
      {GameCondition::W_CHECKMATE, -1, 1},
      {GameCondition::B_CHECKMATE, 1, -1},
      {GameCondition::W_TIMEOVER, -1, 1},
      {GameCondition::B_TIMEOVER, 1, -1},
      {GameCondition::INSUFFICIENT, 0, 0},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(OutcomeFor(row.condition, 1), row.white) << GameConditionName(row.condition);
    EXPECT_EQ(OutcomeFor(row.condition, -1), row.black) << GameConditionName(row.condition);
  }
}

// A single extra knight or bishop already makes it false.
TEST(BareKingsTest, OnlyTwoKingsCount) {
  EXPECT_TRUE(IsBareKings("4k3/8/8/8/8/8/8/4K3"));
  EXPECT_FALSE(IsBareKings("4k3/8/8/8/8/8/8/3NK3"));
  EXPECT_FALSE(IsBareKings("4k3/8/8/8/8/8/8/3bK3"));
  EXPECT_FALSE(IsBareKings("4k3/p7/8/8/8/8/8/4K3"));
}

}  // namespace
