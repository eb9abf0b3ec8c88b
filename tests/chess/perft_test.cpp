/*
 * Counts the move sequences of a fixed length with Perft and compares them with known totals, so
 * one missing or extra move anywhere in the tree changes the number. PerftDivide is then checked
 * on its own: its parts must add up to the whole, and promotions must be listed apart.
 */
#include "chess/perft.h"

#include <gtest/gtest.h>

#include "chess/fen.h"

using namespace chess;

namespace {

struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  uint64_t nodes;
};

// Names the case in listings and failure messages.
void PrintTo(const PerftCase& c, std::ostream* os) { *os << c.name; }

// Published counts of the standard test positions; each promotion counts as
// four moves. The depths keep the whole table within a few seconds.
const PerftCase kPerftCases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 4865609},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4, 4085603},
    {"position3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674624},
    {"position4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 4, 422333},
    {"position4_mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 4, 422333},
    {"position5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
    {"position6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89890},
};

class PerftTest : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftTest, MatchesPublishedCount) {
  const PerftCase& c = GetParam();
  const FenReadResult read = ReadFen(c.fen);
  // Must be an ASSERT: the next line dereferences the optional, which is undefined when the FEN
  // was refused.
  ASSERT_TRUE(read.position) << read.error;
  EXPECT_EQ(Perft(*read.position, c.depth), c.nodes);
}

// The name becomes part of the test name, so it must be unique here and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(StandardPositions, PerftTest, ::testing::ValuesIn(kPerftCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PerftDivideTest, SplitsTheCountByRootMove) {
  const Position start = Position::Start();
  const auto entries = PerftDivide(start, 3);
  ASSERT_EQ(entries.size(), 20u);
  uint64_t total = 0;
  for (const auto& entry : entries) total += entry.nodes;
  // The 20 first moves each carry the count two plies below them; together they give the depth 3
  // total.
  EXPECT_EQ(total, 8902u);
  EXPECT_EQ(entries.front().move.size(), 4u);
}

TEST(PerftDivideTest, PromotionsAreFourMovesWithTheirLetters) {
  const FenReadResult read = ReadFen("8/P6k/8/8/8/8/8/K7 w - - 0 1");
  ASSERT_TRUE(read.position);
  std::vector<std::string> promotions;
  for (const auto& entry : PerftDivide(*read.position, 1)) {
    // The king on a1 has moves of its own in the list, so only the pawn's entries are kept.
    if (entry.move.starts_with("a7a8")) promotions.push_back(entry.move);
  }
  // Comparing vectors fixes the order Q, R, B, N as well as the letters.
  EXPECT_EQ(promotions, (std::vector<std::string>{"a7a8Q", "a7a8R", "a7a8B", "a7a8N"}));
}

}  // namespace
