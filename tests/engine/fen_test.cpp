#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine_test {
namespace {

using FenTest = EngineTest;

TEST_F(FenTest, NewEngineHasLightToMoveAndDarkAsTheOtherSide) {
  ChessEngine engine = MakeEngine();
  EXPECT_EQ(engine.Side(), ChessEngine::LIGHT);
  EXPECT_EQ(engine.XSide(), ChessEngine::DARK);
}

TEST_F(FenTest, ReadsEveryField) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.ParseFEN("r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 7 42"));
  EXPECT_EQ(engine.PieceAt(ChessEngine::A8), ChessEngine::ROOK);
  EXPECT_EQ(engine.ColorAt(ChessEngine::A8), ChessEngine::DARK);
  EXPECT_EQ(engine.PieceAt(ChessEngine::E1), ChessEngine::KING);
  EXPECT_EQ(engine.ColorAt(ChessEngine::E1), ChessEngine::LIGHT);
  EXPECT_EQ(engine.ColorAt(28), ChessEngine::LIGHT);  // e5
  EXPECT_EQ(engine.ColorAt(27), ChessEngine::DARK);   // d5
  EXPECT_EQ(engine.ColorAt(36), ChessEngine::EMPTY);  // e4
  EXPECT_EQ(engine.Side(), ChessEngine::LIGHT);
  EXPECT_EQ(engine.Castle(), 1 | 8);
  EXPECT_EQ(engine.Ep(), 19);  // d6
  EXPECT_EQ(engine.Fifty(), 7);
  EXPECT_EQ(engine.Moves(), 42);

  ASSERT_TRUE(engine.ParseFEN("4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 9"));
  EXPECT_EQ(engine.Side(), ChessEngine::DARK);
  EXPECT_EQ(engine.XSide(), ChessEngine::LIGHT);
  EXPECT_EQ(engine.Castle(), 0);
  EXPECT_EQ(engine.Ep(), 43);  // d3
}

TEST_F(FenTest, ExtraWhiteSpaceBetweenFieldsIsAccepted) {
  ChessEngine engine = MakeEngine();
  EXPECT_TRUE(engine.ParseFEN("  4k3/8/8/8/8/8/8/4K3   b  -  -  3\t12 "));
  EXPECT_EQ(engine.Fifty(), 3);
  EXPECT_EQ(engine.Moves(), 12);
}

TEST_F(FenTest, AFaultAnywhereRejectsTheWholeTextAndKeepsThePosition) {
  const char* bad[] = {
      "",
      "4k3/8/8/8/8/8/8/4K3 w - - 0",          // no full-move field
      "4k3/8/8/8/8/8/8/4K3 w - - 0 1 extra",  // seven fields
      "4k3/8/8/8/8/8/8/4K3 x - - 0 1",        // side neither w nor b
      "4k3/8/8/8/8/8/8/4K3 white - - 0 1",
      "4k3/8/8/8/8/8/8/4K3 w - - zero 1",  // counters not numbers
      "4k3/8/8/8/8/8/8/4K3 w - - 0 1x",
      "4k3/8/8/8/8/8/8/4K3 w - - -1 1",
      "4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999",  // beyond an int
      "4k3/8/8/8/8/8/8/4K3 w - - 0 0",            // full moves count from 1
      "4k3/8/8/8/8/8/8/4K3 b - - 3 00",
      "4k3/8/8/8/8/8/8/4K4 w - - 0 1",            // a rank of 9 squares
      "4k3/8/8/8/8/8/8/4K2 w - - 0 1",            // a rank of 7
      "4k3/8/8/8/8/8/4K3 w - - 0 1",              // 7 ranks
      "4k3/8/8/8/8/8/8/8/4K3 w - - 0 1",          // 9 ranks
      "4k3/8/8/8/8/8/8/4X3 w - - 0 1",            // unknown letter
      "4k3/8/8/8/8/8/8/P3K3 w - - 0 1",           // pawn on the first rank
      "4kP2/8/8/8/8/8/8/4K3 w - - 0 1",           // pawn on the last rank
      "4k3/8/8/8/8/8/8/4K3 w KX - 0 1",           // unknown castling letter
      "4k3/8/8/8/8/8/8/4K3 w KK - 0 1",
      "4k3/8/8/8/8/8/8/4K3 w - e4 0 1",  // en passant not on rank 3 or 6
      "4k3/8/8/8/8/8/8/4K3 w - i6 0 1",
      "4k3/8/8/8/8/8/8/4K3 w - e36 0 1",
  };
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.ParseFEN("r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 7 42"));
  const int key = engine.GetHashCode();
  for (const char* fen : bad) {
    EngineLogCapture log(engine);
    EXPECT_FALSE(engine.ParseFEN(fen)) << fen;
    EXPECT_TRUE(log.Contains("FEN rejected")) << fen;
    EXPECT_EQ(engine.GetHashCode(), key) << fen;
    EXPECT_EQ(engine.Fifty(), 7) << fen;
    EXPECT_EQ(engine.Moves(), 42) << fen;
  }
}

// Kept texts stay readable: a square no pawn can just have passed is dropped.
TEST_F(FenTest, AnEnPassantSquareOnEitherRankIsReadAndKeptOnlyBehindAPawnThatStepped) {
  struct Case {
    const char* fen;
    int ep;
  } cases[] = {
      {"4k3/8/8/8/8/8/8/4K3 w - e3 0 1", -1},
      {"4k3/8/8/8/8/8/8/4K3 b - e6 0 1", -1},
      {"4k3/8/8/8/4P3/8/8/4K3 w - e3 0 1", -1},  // the mover's own pawn
      {"4k3/8/8/8/4P3/8/8/4K3 b - e3 0 1", 44},
      {"4k3/8/8/4p3/8/8/8/4K3 w - e6 0 1", 20},
      {"4k3/4n3/8/4p3/8/8/8/4K3 w - e6 0 1", -1},  // e7, where it came from, is taken
  };
  ChessEngine engine = MakeEngine();
  for (const Case& c : cases) {
    ASSERT_TRUE(engine.ParseFEN(c.fen)) << c.fen;
    EXPECT_EQ(engine.Ep(), c.ep) << c.fen;
  }
}

TEST_F(FenTest, ABadFenAnswersNoMoveInsteadOfThrowing) {
  ChessEngine engine = MakeEngine();
  EngineLogCapture log(engine);
  EXPECT_EQ(engine.GetNextMove("4k3/8/8/8/8/8/8/4K3 w - - a b", "", 2), "");
  EXPECT_TRUE(log.Contains("FEN rejected"));
  EXPECT_FALSE(engine.Thinking());
}

}  // namespace
}  // namespace engine_test
