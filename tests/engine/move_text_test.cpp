/*
 * Pins how a Move becomes coordinate text and is read back, and which fields count when two are
 * compared; squares run from a8 = 0 to h1 = 63, so e2 is 6 * 8 + 4 = 52.
 */
#include <gtest/gtest.h>

#include "engine/move.h"

namespace {

using Orlek::Chess::Engine::Move;

TEST(MoveText, WritesCoordinatesWithLowerCasePromotion) {
  struct Case {
    Move move;
    const char* text;
  } cases[] = {
      {Move{52, 36, 0, 24}, "e2e4"},  // e2 = 52, e4 = 36 in a8 = 0 numbering
      {Move{12, 4, 1, 48}, "e7e8n"},  // promote 1 is a knight
      {Move{8, 0, 4, 48}, "a7a8q"},  {Move{63, 0, 0, 1}, "h1a8"}, {Move::Empty(), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.move.ToString(), c.text);
}

// The fifth letter is dropped, so promote stays 0 even for e7e8q.
TEST(MoveText, ReadsOriginAndTargetOnly) {
  const Move promotion = Move::ParseRegularCAN("e7e8q");
  EXPECT_EQ(promotion, (Move{12, 4, 0, 0}));
  EXPECT_EQ(promotion.promote, 0);
  EXPECT_EQ(Move::ParseRegularCAN("a8h1"), (Move{0, 63, 0, 0}));
}

TEST(MoveText, TextThatDoesNotNameTwoSquaresIsTheEmptyMove) {
  for (const char* text : {"", "e2e", "i2e4", "e9e4", "e2e0", "E2E4", "--"}) {
    EXPECT_TRUE(Move::ParseRegularCAN(text).IsEmpty()) << text;
  }
}

// Promote does count: 4 and 1 on the same squares are different moves.
TEST(MoveText, EqualityIgnoresTheFlags) {
  EXPECT_EQ((Move{52, 36, 0, 24}), (Move{52, 36, 0, 0}));
  EXPECT_NE((Move{12, 4, 4, 48}), (Move{12, 4, 1, 48}));
}

}  // namespace
