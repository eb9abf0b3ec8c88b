#include "chess/sliding_attacks.h"

#include <gtest/gtest.h>

#include "chess/magic_fit.h"
#include "shuffler.h"

using namespace chess;
using namespace chess::sliding;

namespace {

// Every square under many occupancies, sparse and dense, against walking the
// rays: a multiplier, shift or table offset that is off shows here.
TEST(SlidingAttacksTest, LookupsEqualTheWalkedRaysForAnyOccupancy) {
  Shuffler random(977);
  for (int sq = 0; sq < 64; ++sq) {
    for (int trial = 0; trial < 300; ++trial) {
      Bitboard occupied = 0;
      const int pieces = static_cast<int>(random.Below(40));
      for (int i = 0; i < pieces; ++i) occupied |= Bit(static_cast<int>(random.Below(64)));
      ASSERT_EQ(RookAttacks(sq, occupied), WalkedAttacks(sq, occupied, Slider::kRook)) << sq << " " << occupied;
      ASSERT_EQ(BishopAttacks(sq, occupied), WalkedAttacks(sq, occupied, Slider::kBishop)) << sq << " " << occupied;
    }
  }
}

TEST(SlidingAttacksTest, EdgesAndBlockersAreWhereTheRaysStop) {
  // A rook on a1 of an empty board reaches the whole first rank and a-file.
  EXPECT_EQ(RookAttacks(0, 0), 0x01010101010101FEULL);
  // A blocker on d1 is attacked, nothing beyond it on the rank.
  EXPECT_EQ(RookAttacks(0, Bit(3)), 0x010101010101010EULL);
  // A bishop on d4 (27) with a piece on f6 (45) stops there.
  EXPECT_TRUE(Contains(BishopAttacks(27, Bit(45)), 45));
  EXPECT_FALSE(Contains(BishopAttacks(27, Bit(45)), 54));
}

}  // namespace
