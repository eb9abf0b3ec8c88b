// How a move request uses the books: which book answers, when, and what is checked.
#include <gtest/gtest.h>

#include "engine/book_move.h"
#include "engine_test_support.h"

namespace engine_test {
namespace {

using namespace Orlek::Chess::Engine;

// Each test keys a small book by the hash of its position and asks an engine for a move. The reply
// shows which source answered, and the node count shows whether a search ran. Keys are computed on
// a separate engine, so the tests rely on equal positions hashing alike in every instance.
class EngineBookTest : public EngineTest {
 protected:
  int StartKey() {
    ChessEngine engine = MakeEngine();
    engine.Initialize(kStartFen);
    return engine.GetHashCode();
  }
  // A book holding one move for one key.
  static OBookData MemoryBook(int key, int16_t move) { return OBookData{{key, 1}, {move}}; }
  static FileBook FileBookOf(int key, int16_t move) { return FileBook{{key, {move}}}; }

  const int16_t a2a3 = MakeBookMove(48, 40);
  const int16_t h2h3 = MakeBookMove(55, 47);
  const int16_t e2e5 = MakeBookMove(52, 28);  // not a legal move
};

TEST_F(EngineBookTest, TheInMemoryBookIsAskedFirstAndAnswersWithoutSearch) {
  // The books are passed by pointer, so they are declared before the engine and outlive it. Their
  // moves differ, so the reply tells which book was used.
  const OBookData memory = MemoryBook(StartKey(), a2a3);
  const FileBook file = FileBookOf(StartKey(), h2h3);
  ChessEngine engine = MakeEngine();
  engine.UseBooks(&memory, &file);
  EXPECT_EQ(engine.GetNextMove(kStartFen, "", 4), "a2a3");
  EXPECT_EQ(engine.Nodes(), 0u);
}

TEST_F(EngineBookTest, AKeyOnlyInTheFileBookIsAnsweredFromIt) {
  const FileBook file = FileBookOf(StartKey(), h2h3);
  ChessEngine engine = MakeEngine();
  engine.UseBooks(nullptr, &file);
  EXPECT_EQ(engine.GetNextMove(kStartFen, "", 4), "h2h3");
  EXPECT_EQ(engine.Nodes(), 0u);
}

TEST_F(EngineBookTest, FromFullMoveSixTheBooksAreNotAsked) {
  const OBookData memory = MemoryBook(StartKey(), a2a3);
  ChessEngine engine = MakeEngine();
  engine.UseBooks(&memory, nullptr);
  // Full move 5 is the last one at which the books answer. The hit also shows that the move number
  // is not part of the key, since the book was keyed at move 1.
  EXPECT_EQ(engine.GetNextMove("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 5", "", 1), "a2a3");
  const std::string searched =
      engine.GetNextMove("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 6", "", 1);
  EXPECT_FALSE(searched.empty());
  // The node count is what proves the search, as a search could also settle on a2a3.
  EXPECT_GT(engine.Nodes(), 0u);
}

TEST_F(EngineBookTest, ABookMoveThatIsNotLegalIsPassedOver) {
  const OBookData badMemory = MemoryBook(StartKey(), e2e5);
  const FileBook goodFile = FileBookOf(StartKey(), h2h3);
  const FileBook badFile = FileBookOf(StartKey(), e2e5);
  {
    ChessEngine engine = MakeEngine();
    engine.UseBooks(&badMemory, &goodFile);
    // The capture is declared after the engine and so destroyed before it, which its destructor
    // needs in order to reset the engine's sink.
    EngineLogCapture log(engine);
    EXPECT_EQ(engine.GetNextMove(kStartFen, "", 1), "h2h3");
    EXPECT_TRUE(log.Contains("in-memory book move e2e5 is not legal"));
  }
  {
    ChessEngine engine = MakeEngine();
    // With both books offering e2e5, a pawn advance of three ranks, each is turned down in turn
    // and the search has to supply the move.
    engine.UseBooks(&badMemory, &badFile);
    EngineLogCapture log(engine);
    const std::string move = engine.GetNextMove(kStartFen, "", 1);
    EXPECT_NE(move, "e2e5");
    EXPECT_FALSE(move.empty());
    EXPECT_GT(engine.Nodes(), 0u);  // searched
    EXPECT_TRUE(log.Contains("file book move e2e5 is not legal"));
  }
}

TEST_F(EngineBookTest, ABookMoveOntoTheLastRankIsNotAPromotion) {
  // The only pawn move is a promotion; the book's bare e7e8 matches no legal move.
  ChessEngine probe = MakeEngine();
  // Full move 3 keeps the position within the range where books are asked; from move 6 on the
  // search would answer e7e8q without the book being tried at all.
  const char* fen = "8/4P3/8/8/8/8/k7/7K w - - 0 3";
  ASSERT_TRUE(probe.Initialize(fen));
  // Square 12 is e7 and square 4 is e8. A book move has only these two squares and no promotion
  // piece.
  const OBookData memory = MemoryBook(probe.GetHashCode(), MakeBookMove(12, 4));
  ChessEngine engine = MakeEngine();
  engine.UseBooks(&memory, nullptr);
  EXPECT_EQ(engine.GetNextMove(fen, "", 1), "e7e8q");
  EXPECT_GT(engine.Nodes(), 0u);
}

TEST_F(EngineBookTest, TheSameSeedDrawsTheSameBookMoves) {
  FileBook file{{StartKey(), {a2a3, h2h3, MakeBookMove(52, 36), MakeBookMove(51, 35)}}};
  auto draws = [&](uint32_t seed) {
    ChessEngine engine(AssetFileBook(), seed);
    engine.UseBooks(nullptr, &file);
    std::vector<std::string> moves;
    // One engine serves all twelve calls, so the draws advance through a single random sequence. A
    // new engine for each call would restart from the seed and repeat the same move.
    for (int i = 0; i < 12; ++i) moves.push_back(engine.GetNextMove(kStartFen, "", 1));
    return moves;
  };
  EXPECT_EQ(draws(5), draws(5));
  EXPECT_NE(draws(5), draws(6));
}

}  // namespace
}  // namespace engine_test
