// The books the build generated from the authored lines: the one compiled in and
// the asset the game reads through the resources.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/book_move.h"
#include "engine/book_resources.h"
#include "engine_test_support.h"

namespace engine_test {
namespace {

using namespace Orlek::Chess::Engine;

// Decodes the two generated opening books, one compiled into memory and one read as an asset, and
// checks them against a real engine. The static helpers unpack the flat arrays of the memory book
// into maps from position key to moves; the asset is already such a map. Walk plays the merged
// moves from the start position, while the other tests compare stored moves, their repetitions and
// the engine's answers. A node count of zero shows that an answer came from a book and not from
// the search.
class OpeningBooksTest : public EngineTest {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can dereference the asset
  // book without a null check.
  void SetUp() override {
    ASSERT_NE(AssetFileBook(), nullptr) << "the build writes the asset " << kFileBookResource;
    ASSERT_FALSE(CompiledOBookData().ob_moves.empty());
  }

  // The moves stored for the position, with how often each is stored.
  static std::map<std::string, int> StoredCounts(const OBookData& memory, int wantedKey) {
    std::map<std::string, int> counts;
    int key = 0;
    size_t start = 0;
    // ob_idx holds pairs of key delta and move count, and ob_moves holds the moves of all keys
    // back to back. With ob_idx {5, 2, 3, 1}, key 5 owns moves 0 and 1 and key 8 owns move 2.
    for (size_t i = 0; i + 1 < memory.ob_idx.size(); i += 2) {
      key += memory.ob_idx[i];
      for (int m = 0; m < memory.ob_idx[i + 1] && key == wantedKey; ++m) {
        ++counts[*Texts({memory.ob_moves[start + static_cast<size_t>(m)]}).begin()];
      }
      // Advances for unwanted keys too, since a key's first move is found only by summing the
      // counts before it.
      start += static_cast<size_t>(memory.ob_idx[i + 1]);
    }
    return counts;
  }

  // Reads the same layout as StoredCounts, but into sets, so a move stored several times for one
  // key appears once.
  static std::map<int, std::set<int16_t>> MemoryEntries() {
    std::map<int, std::set<int16_t>> entries;
    const OBookData& memory = CompiledOBookData();
    int key = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < memory.ob_idx.size(); i += 2) {
      key += memory.ob_idx[i];
      for (int m = 0; m < memory.ob_idx[i + 1]; ++m) entries[key].insert(memory.ob_moves[start + m]);
      start += static_cast<size_t>(memory.ob_idx[i + 1]);
    }
    return entries;
  }

  // Every key of both books with its stored moves.
  static std::map<int, std::set<int16_t>> AllEntries() {
    std::map<int, std::set<int16_t>> entries = MemoryEntries();
    for (const auto& [key, moves] : *AssetFileBook()) entries[key].insert(moves.begin(), moves.end());
    return entries;
  }

  static std::set<std::string> Texts(const std::set<int16_t>& moves) {
    std::set<std::string> texts;
    for (int16_t move : moves) {
      texts.insert(
          Move{static_cast<uint8_t>(BookMoveFrom(move)), static_cast<uint8_t>(BookMoveTo(move)), 0, 0}
              .ToString());
    }
    return texts;
  }

  // Follows the book moves from the start position, checking each one is legal,
  // and collects the keys of the positions reached.
  void Walk(ChessEngine& engine, const std::map<int, std::set<int16_t>>& entries, std::set<int>& visited) {
    const int key = engine.GetHashCode();
    const auto entry = entries.find(key);
    // Stopping at a visited key handles transpositions and keeps moves that repeat a position from
    // recursing forever.
    if (entry == entries.end() || !visited.insert(key).second) return;
    const std::vector<Move> legal = engine.LegalMoves();
    for (int16_t bookMove : entry->second) {
      const Move move{static_cast<uint8_t>(BookMoveFrom(bookMove)),
                      static_cast<uint8_t>(BookMoveTo(bookMove)), 0, 0};
      const auto found = std::find(legal.begin(), legal.end(), move);
      ASSERT_NE(found, legal.end()) << "book move " << move.ToString() << " is not legal in position " << key;
      // Plays the generated move, not the one built above, whose last two fields are just zero.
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
  // Walk adds only keys present in entries, so equal sizes mean that the two key sets are
  // identical.
  Walk(engine, entries, visited);
  // No entry belongs to a position that play from the book never reaches.
  EXPECT_EQ(visited.size(), entries.size());
}

TEST_F(OpeningBooksTest, TheStartAndTheMainRepliesAreAnsweredFromTheInMemoryBook) {
  struct Case {
    const char* fen;
    std::set<std::string> moves;
  } cases[] = {
      {kStartFen, {"b2b3", "c2c4", "d2d3", "d2d4", "e2e4", "f2f4", "g1f3", "g2g3"}},
      {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", {"c7c5", "c7c6", "e7e5", "e7e6"}},
      {"rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR b KQkq d3 0 1", {"d7d5", "g8f6"}},
  };
  const std::map<int, std::set<int16_t>> memory = MemoryEntries();
  for (const Case& c : cases) {
    ChessEngine engine = MakeEngine();
    ASSERT_TRUE(engine.Initialize(c.fen));
    const auto entry = memory.find(engine.GetHashCode());
    ASSERT_NE(entry, memory.end()) << c.fen;
    EXPECT_EQ(Texts(entry->second), c.moves) << c.fen;
    // Asked repeatedly because a draw may pick another stored move each time.
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(c.moves.count(engine.GetNextMove(c.fen, "", 4)), 1u) << c.fen;
      EXPECT_EQ(engine.Nodes(), 0u) << c.fen;
    }
  }
}

TEST_F(OpeningBooksTest, TheMainFirstMovesAreStoredMoreOftenThanTheRareOnes) {
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize(kStartFen));
  const std::map<std::string, int> counts = StoredCounts(CompiledOBookData(), engine.GetHashCode());
  for (const char* main : {"e2e4", "d2d4"}) {
    for (const char* rare : {"d2d3", "b2b3"}) {
      // A rare move stored 3 times needs a main move stored at least 7 times; at() throws if
      // either is not stored.
      EXPECT_GT(counts.at(main), 2 * counts.at(rare)) << main << " against " << rare;
    }
  }
  // So the draws follow: over many games most open with 1. e4 or 1. d4.
  int mainOpenings = 0;
  constexpr int kGames = 200;
  for (uint32_t seed = 1; seed <= kGames; ++seed) {
    // A new engine per seed makes each answer a first draw; at least 101 of the 200 must be a main
    // move.
    ChessEngine player(AssetFileBook(), seed);
    const std::string move = player.GetNextMove(kStartFen, "", 4);
    if (move == "e2e4" || move == "d2d4") ++mainOpenings;
  }
  EXPECT_GT(mainOpenings, kGames / 2);
}

TEST_F(OpeningBooksTest, SidelinesAreAnsweredFromTheFileBook) {
  // After 1. e4 d5 (the Scandinavian) only the file book knows the position.
  const char* fen = "rnbqkbnr/ppp1pppp/8/3p4/4P3/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 2";
  ChessEngine engine = MakeEngine();
  ASSERT_TRUE(engine.Initialize(fen));
  const int key = engine.GetHashCode();
  // With the key absent here and present in the asset, only the file book can answer without
  // searching.
  EXPECT_FALSE(MemoryEntries().count(key));
  ASSERT_TRUE(AssetFileBook()->count(key));
  EXPECT_EQ(engine.GetNextMove(fen, "", 4), "e4d5");
  EXPECT_EQ(engine.Nodes(), 0u);
}

}  // namespace
}  // namespace engine_test
