// Move generation, Make and TakeBack against the published node counts.
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine_test {
namespace {

using PerftTest = EngineTest;

// Counts the move sequences of a fixed length from several positions and compares them with known
// totals, which covers castling, en passant and promotion as well as plain moves. Each case gets
// its own engine, and the test also checks that counting leaves the position and ply as they were.
struct PerftCase {
  const char* name;
  const char* fen;
  int depth;
  uint64_t nodes;
};

TEST_F(PerftTest, NodeCountsMatchThePublishedCounts) {
  const PerftCase cases[] = {
      {"start", kStartFen, 4, 197'281},
      {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97'862},
      {"position 3", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 5, 674'624},
      {"position 4", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9'467},
      {"position 4 mirrored", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1", 3, 9'467},
      {"position 5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62'379},
      {"position 6", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 3, 89'890},
  };
  for (const PerftCase& c : cases) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize(c.fen)) << c.name;
    // Taken before counting because Perft works on this same engine; a Make left without its
    // TakeBack would show in the ply below.
    const int key = engine.GetHashCode();
    EXPECT_EQ(Perft(engine, c.depth), c.nodes) << c.name;
    EXPECT_EQ(engine.GetHashCode(), key) << c.name << ": position not restored";
    EXPECT_EQ(engine.Ply(), 0) << c.name;
  }
}

}  // namespace
}  // namespace engine_test
