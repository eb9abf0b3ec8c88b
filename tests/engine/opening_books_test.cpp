// The books the build generated from the authored lines.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/book_move.h"
#include "engine/book_resources.h"
#include "engine_test_support.h"

namespace engine_test {
namespace {

using namespace Orlek::Chess::Engine;

class OpeningBooksTest : public EngineTest {
 protected:
  void SetUp() override {
    ASSERT_NE(SharedFileBook(), nullptr) << "the build writes " << BookResourcePath(kFileBookResource);
    ASSERT_NE(SharedOBookData(), nullptr) << "the build writes " << BookResourcePath(kMemoryBookResource);
  }

  // Every key of both books with its stored moves.
  static std::map<int, std::set<int16_t>> AllEntries() {
    std::map<int, std::set<int16_t>> entries;
    for (const auto& [key, moves] : *SharedFileBook()) entries[key].insert(moves.begin(), moves.end());
    const OBookData& memory = *SharedOBookData();
    int key = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < memory.ob_idx.size(); i += 2) {
      key += memory.ob_idx[i];
      for (int m = 0; m < memory.ob_idx[i + 1]; ++m) entries[key].insert(memory.ob_moves[start + m]);
      start += static_cast<size_t>(memory.ob_idx[i + 1]);
    }
    return entries;
  }

  // Follows the book moves from the start position, checking each one is legal,
  // and collects the keys of the positions reached.
  void Walk(ChessEngine& engine, const std::map<int, std::set<int16_t>>& entries, std::set<int>& visited) {
    const int key = engine.GetHashCode();
    const auto entry = entries.find(key);
    if (entry == entries.end() || !visited.insert(key).second) return;
    const std::vector<Move> legal = engine.LegalMoves();
    for (int16_t bookMove : entry->second) {
      const Move move{static_cast<uint8_t>(BookMoveFrom(bookMove)), static_cast<uint8_t>(BookMoveTo(bookMove)), 0, 0};
      const auto found = std::find(legal.begin(), legal.end(), move);
      ASSERT_NE(found, legal.end()) << "book move " << move.ToString() << " is not legal in position " << key;
      ASSERT_TRUE(engine.Make(*found));
      Walk(engine, entries, visited);
      engine.TakeBack();
    }
  }
};

TEST_F(OpeningBooksTest, EveryEntryIsALegalMoveOfAPositionTheBookReaches) {
  const std::map<int, std::set<int16_t>> entries = AllEntries();
  ASSERT_GT(entries.size(), 500u);
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize(kStartFen));
  std::set<int> visited;
  Walk(engine, entries, visited);
  // No entry belongs to a position that play from the book never reaches.
  EXPECT_EQ(visited.size(), entries.size());
}

TEST_F(OpeningBooksTest, TheStartAndTheMainRepliesAreInTheInMemoryBook) {
  ChessEngine engine = MakeEngine();
  const std::set<std::string> firstMoves = {"e2e4", "d2d4", "c2c4", "g1f3", "g2g3", "b2b3", "f2f4"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(firstMoves.count(engine.GetNextMove(kStartFen, "", 4)), 1u);
    EXPECT_EQ(engine.Nodes(), 0u);
  }
  const std::set<std::string> repliesToE4 = {"e7e5", "c7c5", "e7e6", "c7c6", "d7d5", "d7d6", "g7g6", "g8f6", "b7b6", "b8c6"};
  for (int i = 0; i < 10; ++i) {
    const std::string reply = engine.GetNextMove("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", "", 4);
    EXPECT_EQ(repliesToE4.count(reply), 1u) << reply;
    EXPECT_EQ(engine.Nodes(), 0u);
  }
}

}  // namespace
}  // namespace engine_test
