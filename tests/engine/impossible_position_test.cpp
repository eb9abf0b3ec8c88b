/*
 * Checks how ParseFEN treats well-formed text whose position cannot arise in chess. Wrong kings, a
 * check on the side not to move or too many pieces refuse the whole text and leave the engine as
 * it was, while castling rights the board cannot support are dropped and the rest is read.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine_test_support.h"

namespace engine_test {
namespace {

// The name becomes part of the gtest test name, so it must be unique and hold only letters, digits
// and underscores.
struct RefusedCase {
  const char* name;
  const char* fen;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class EngineImpossiblePositionTest : public EngineTest, public ::testing::WithParamInterface<RefusedCase> {};

// Each of these once got an answer that took a king, or none at all.
TEST_P(EngineImpossiblePositionTest, IsRefusedAndThePositionKept) {
  ChessEngine engine = MakeEngine();
  // No refused text has these rights or move number 42, so one applied in part would show below.
  ASSERT_TRUE(engine.ParseFEN("r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 7 42"));
  const int key = engine.GetHashCode();
  EngineLogCapture log(engine);
  EXPECT_FALSE(engine.ParseFEN(GetParam().fen));
  EXPECT_TRUE(log.Contains("FEN rejected"));
  EXPECT_EQ(engine.GetHashCode(), key);
  EXPECT_EQ(engine.Castle(), 1 | 8);
  EXPECT_EQ(engine.Moves(), 42);
  EXPECT_EQ(engine.GetNextMove(GetParam().fen, "", 3), "");
}

const RefusedCase kRefused[] = {
    {"no_kings", "8/8/8/8/8/8/8/8 w - - 0 10"},
    {"no_black_king", "8/2P5/8/8/8/8/1K6/8 w - - 0 60"},
    {"two_black_kings", "r2q1rkk/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPpPP1P/R2KR3 b - - 0 1"},
    {"kings_side_by_side", "kK6/8/8/8/8/8/8/8 w - - 0 10"},
    {"side_not_to_move_in_check", "4k3/4Q3/8/8/8/8/8/4K3 w - - 0 10"},
    {"seventeen_pieces", "qqqqkqqq/qqqqqqqq/8/8/8/Q7/QQQQQQQQ/QQQQKQQQ w - - 0 40"},
};

INSTANTIATE_TEST_SUITE_P(Fen, EngineImpossiblePositionTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

using EngineUnusableRightsTest = EngineTest;

// The bits are K 1, Q 2, k 4 and q 8: a light king on d1 loses 1 and 2, an empty h8 only 4.
TEST_F(EngineUnusableRightsTest, CastlingWithoutKingOrRookAtHomeIsDropped) {
  struct Case {
    const char* fen;
    int castle;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1", 0},
      {"r3k2r/8/8/8/8/8/8/R2K3R w KQkq - 0 1", 4 | 8},
      {"r3k3/8/8/8/8/8/8/R3K2R b KQkq - 0 1", 1 | 2 | 8},
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", 1 | 2 | 4 | 8},
  };
  ChessEngine engine = MakeEngine();
  for (const Case& c : cases) {
    ASSERT_TRUE(engine.ParseFEN(c.fen)) << c.fen;
    EXPECT_EQ(engine.Castle(), c.castle) << c.fen;
  }
}

}  // namespace
}  // namespace engine_test
