#include <gtest/gtest.h>

#include <thread>

#include "engine_test_support.h"

namespace engine_test {
namespace {

using SearchTest = EngineTest;

// Full-move numbers past the books, so every answer comes from the search.
constexpr const char* kMateInOne = "6k1/5ppp/8/8/8/8/8/R6K w - - 0 10";
constexpr const char* kMateInTwoLight = "r6k/6pp/8/8/8/8/1R6/1R5K w - - 0 10";
constexpr const char* kMateInTwoDark = "1r5k/1r6/8/8/8/8/6PP/R6K b - - 0 10";

TEST_F(SearchTest, MatesAreFoundAtTheDepthsOfTheLevels) {
  struct Case {
    const char* fen;
    int depth;  // level 4 searches depth 2, level 5 depth 3
    const char* move;
    int score;  // mate at ply p scores 10,000 - p for the winner
  } cases[] = {
      // Depth 1 leaves the reply to the capture search, which sees no mate, so a
      // mate in one needs depth 2.
      {kMateInOne, 2, "a1a8", 9999},
      {kMateInTwoLight, 3, "b2b8", 9997},
      {kMateInTwoDark, 3, "b7b1", 9997},
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    EXPECT_EQ(engine.GetNextMove(c.fen, "", c.depth), c.move) << c.fen;
    EXPECT_EQ(engine.LastScore(), c.score) << c.fen;
  }
}

TEST_F(SearchTest, IterativeDeepeningStopsAtTheFirstIterationThatFindsAMate) {
  ChessEngine engine = MakeEngine();
  EXPECT_EQ(engine.GetNextMove(kMateInOne, "", 4), "a1a8");
  EXPECT_EQ(engine.LastDepth(), 2);
  EXPECT_EQ(engine.GetNextMove(kMateInTwoLight, "", 6), "b2b8");
  EXPECT_EQ(engine.LastDepth(), 3);
}

TEST_F(SearchTest, DepthIsClampedToOneThroughTen) {
  struct Case {
    int asked;
    int searched;
  } cases[] = {{0, 1}, {-5, 1}, {3, 3}, {12, 10}};
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    // Bare kings keep a depth-10 search small.
    EXPECT_FALSE(engine.GetNextMove("k7/8/8/8/8/8/8/K7 w - - 0 10", "", c.asked).empty());
    EXPECT_EQ(engine.LastDepth(), c.searched) << c.asked;
  }
}

TEST_F(SearchTest, StalemateScoresZeroSoAWinningSideAvoidsIt) {
  ChessEngine engine = MakeEngine();
  // Qg6 and Qf7 would stalemate the king on h8.
  for (int depth : {1, 2, 3}) {
    const std::string move = engine.GetNextMove("7k/8/8/5Q2/8/8/8/K7 w - - 0 10", "", depth);
    EXPECT_NE(move, "f5g6") << depth;
    EXPECT_NE(move, "f5f7") << depth;
    EXPECT_GT(engine.LastScore(), 500) << depth;
  }
}

TEST_F(SearchTest, APositionWithoutLegalMovesAnswersNoText) {
  struct Case {
    const char* fen;
  } cases[] = {
      {"7k/8/6Q1/8/8/8/8/K7 b - - 0 10"},     // stalemate
      {"R5k1/5ppp/8/8/8/8/8/7K b - - 0 10"},  // checkmate
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    EngineLogCapture log(engine);
    EXPECT_EQ(engine.GetNextMove(c.fen, "", 3), "") << c.fen;
    EXPECT_FALSE(log.Contains("request failed")) << c.fen;
  }
}

TEST_F(SearchTest, AtTheHalfMoveLimitEveryLineScoresZero) {
  const char* queenUp = "4k3/8/8/8/8/8/8/3QK3 w - - %d 10";
  char fen[64];
  ChessEngine engine = MakeEngine();
  std::snprintf(fen, sizeof fen, queenUp, 0);
  ASSERT_FALSE(engine.GetNextMove(fen, "", 2).empty());
  EXPECT_GT(engine.LastScore(), 800);
  std::snprintf(fen, sizeof fen, queenUp, 100);
  ASSERT_FALSE(engine.GetNextMove(fen, "", 2).empty());
  EXPECT_EQ(engine.LastScore(), 0);
}

// The queen takes a pawn that the king takes back. Only an engine that looks at
// least one ply of captures past the root sees the recapture.
TEST_F(SearchTest, TheSmallestEnginesSeeOnlyAsFarAsTheirMaxPly) {
  struct Case {
    int maxPly;
    int depth;
    bool takesThePawn;
  } cases[] = {
      {2, 5, true},   // every root move evaluated statically, whatever the depth
      {3, 1, false},  // one ply of captures after the root move
      {32, 1, false},
  };
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine(c.maxPly, c.maxPly * 40);
    const std::string move = engine.GetNextMove("4k3/3p4/8/8/8/8/8/3QK3 w - - 0 10", "", c.depth);
    EXPECT_EQ(move == "d1d7", c.takesThePawn) << "MAX_PLY " << c.maxPly << " answered " << move;
  }
}

TEST_F(SearchTest, ARepetitionCandidateScoresZeroFromTheSecondIterationOn) {
  // Rxd5 wins the queen; as the move that would repeat a position it is a draw.
  const char* fen = "4k3/8/8/3q4/8/8/3R4/R3K3 w - - 0 10";
  ChessEngine engine = MakeEngine();
  EXPECT_EQ(engine.GetNextMove(fen, "", 2), "d2d5");
  EXPECT_EQ(engine.GetNextMove(fen, "d2d5", 1), "d2d5");  // depth 1 never reaches the test
  const std::string avoided = engine.GetNextMove(fen, "d2d5", 2);
  EXPECT_NE(avoided, "d2d5");
  EXPECT_FALSE(avoided.empty());
}

TEST_F(SearchTest, ASecondRequestWhileThinkingAnswersNothingAndAbortEndsTheSearch) {
  ChessEngine engine = MakeEngine();
  EngineLogCapture log(engine);
  std::string first = "unset";
  // Depth 10 of a middle game runs far longer than this test: only the abort ends it.
  std::thread searcher([&] {
    first = engine.GetNextMove("r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6", "", 10);
  });
  while (!engine.Thinking()) std::this_thread::yield();
  EXPECT_EQ(engine.GetNextMove(kMateInOne, "", 1), "");
  EXPECT_TRUE(engine.Thinking());
  engine.AbortMove();
  searcher.join();
  EXPECT_EQ(first, "");
  EXPECT_FALSE(engine.Thinking());
  EXPECT_TRUE(log.Contains("request failed"));
  // The engine is usable again.
  EXPECT_EQ(engine.GetNextMove(kMateInOne, "", 2), "a1a8");
}

TEST_F(SearchTest, TheSameRequestGivesTheSameAnswer) {
  ChessEngine a = MakeEngine();
  ChessEngine b = MakeEngine();
  const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6";
  const std::string first = a.GetNextMove(fen, "", 3);
  EXPECT_EQ(a.GetNextMove(fen, "", 3), first);  // nothing carries over between requests
  EXPECT_EQ(b.GetNextMove(fen, "", 3), first);
  EXPECT_EQ(a.Nodes(), b.Nodes());
}

TEST_F(SearchTest, TheMoveListHasRoomFor256MovesAPlyWhateverMaxMovSays) {
  ChessEngine engine = MakeEngine(3, 10);
  EngineLogCapture log(engine);
  // 22 moves at the root and captures below it: more than a MAX_MOV of 10 holds.
  EXPECT_FALSE(
      engine.GetNextMove("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 10", "", 2).empty());
  EXPECT_FALSE(log.Contains("request failed"));
  // The most moves a position is known to have.
  ASSERT_TRUE(engine.Initialize("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 10"));
  EXPECT_EQ(engine.LegalMoves().size(), 218u);
}

}  // namespace
}  // namespace engine_test
