// Every request ends within its node budget, answering the move of the last
// finished iteration.
#include <gtest/gtest.h>

#include "engine_test_support.h"

namespace engine_test {
namespace {

using NodeBudgetTest = EngineTest;

// Six pawns a side one step from promoting: the capture search explodes (over a
// million nodes at depth 1; such races once took minutes at depth 4).
constexpr const char* kPromotionRace = "8/1PPPPPP1/8/k7/7K/8/1pppppp1/8 w - - 0 40";
constexpr const char* kMiddleGame = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6";

bool IsLegal(ChessEngine& engine, const char* fen, const std::string& move) {
  EXPECT_TRUE(engine.Initialize(fen));
  const std::vector<std::string> legal = LegalMoveTexts(engine);
  return std::find(legal.begin(), legal.end(), move) != legal.end();
}

TEST_F(NodeBudgetTest, AnExplodingPositionStopsAtTheBudgetWithALegalMove) {
  for (int depth : {1, 4}) {
    ChessEngine engine(nullptr, 1, {}, 20'000);
    const std::string move = engine.GetNextMove(kPromotionRace, "", depth);
    EXPECT_TRUE(engine.BudgetSpent()) << depth;
    EXPECT_LE(engine.Nodes(), 20'001u) << depth;
    EXPECT_TRUE(IsLegal(engine, kPromotionRace, move)) << depth << ": " << move;
    EXPECT_FALSE(engine.Thinking());
  }
}

TEST_F(NodeBudgetTest, TheDefaultBudgetAnswersTheRaceAtTheStrongestDepth) {
  ChessEngine engine(nullptr, 1);
  const std::string move = engine.GetNextMove(kPromotionRace, "", 4);
  EXPECT_TRUE(engine.BudgetSpent());
  EXPECT_TRUE(IsLegal(engine, kPromotionRace, move)) << move;
}

// Stopped partway through depth d + 1, the answer is the move a search to depth
// d alone gives.
TEST_F(NodeBudgetTest, TheAnswerIsTheMoveOfTheLastFinishedIteration) {
  ChessEngine unbounded(nullptr, 1);
  ASSERT_FALSE(unbounded.GetNextMove(kMiddleGame, "", 4).empty());
  const uint64_t fullNodes = unbounded.Nodes();
  ChessEngine bounded(nullptr, 1, {}, fullNodes / 2);
  const std::string move = bounded.GetNextMove(kMiddleGame, "", 4);
  ASSERT_TRUE(bounded.BudgetSpent());
  ASSERT_GE(bounded.LastDepth(), 1);
  ChessEngine shallower(nullptr, 1);
  EXPECT_EQ(move, shallower.GetNextMove(kMiddleGame, "", bounded.LastDepth()));
  EXPECT_FALSE(shallower.BudgetSpent());
}

// So much material that every static score once left the search window: the
// engine played its first generated move, a stalemate, with mates in one on the board.
TEST_F(NodeBudgetTest, AHugeMaterialEdgeStillPlaysTheMate) {
  const char* fen = "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 10";
  ChessEngine engine(nullptr, 1);
  const std::string move = engine.GetNextMove(fen, "", 4);
  ASSERT_FALSE(move.empty());
  EXPECT_GT(engine.LastScore(), ChessEngine::kMateFound);
  ChessEngine after(nullptr, 1);
  ASSERT_TRUE(after.Initialize(fen));
  for (const Move& legal : after.LegalMoves()) {
    if (legal.ToString() != move) continue;
    ASSERT_TRUE(after.Make(legal));
    EXPECT_TRUE(after.InCheck(after.Side()));
    EXPECT_TRUE(after.LegalMoves().empty());
  }
}

// The engine is a pure library: it needs no device for its sizes, its seed or its
// books (this suite links no platform), and reads no file book it is not handed.
TEST(EngineWithoutDeviceTest, SearchesWithNoDeviceCurrent) {
  ChessEngine engine(nullptr, 3, {3, 120});
  EXPECT_EQ(engine.MaxPly(), 3);
  EXPECT_FALSE(engine.HasFileBook());
  EXPECT_EQ(engine.GetNextMove("6k1/5ppp/8/8/8/8/8/R6K w - - 0 10", "", 2), "a1a8");
}

}  // namespace
}  // namespace engine_test
