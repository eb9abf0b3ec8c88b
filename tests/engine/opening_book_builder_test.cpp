#include "engine/opening_book_builder.h"

#include <gtest/gtest.h>

#include "engine/book_move.h"
#include "engine_test_support.h"

namespace engine_test {
namespace {

using namespace Orlek::Chess::Engine;

using OpeningBookBuilderTest = EngineTest;

std::optional<OpeningBooks> Build(const std::vector<OpeningSource>& sources, std::string* error) {
  return BuildOpeningBooks(sources, error);
}

TEST_F(OpeningBookBuilderTest, EveryPositionOfALineStoresTheMovePlayedFromIt) {
  std::string error;
  const auto books = Build({{"main_a.txt", "# a comment line\n1. e4 e5 2. Nf3 # trailing comment\n", true},
                            {"wide.txt", "1. e4 c5\n1.e4 e5\n", false}},
                           &error);
  ASSERT_TRUE(books) << error;
  // Positions: start, after e4, after e4 e5. The file book has them all; e4 is stored
  // once for the start, and after e4 the e5 of two lines twice and the c5 of one once.
  EXPECT_EQ(books->positions, 3);
  EXPECT_EQ(books->fileRecords.size(), 5u);
  // The in-memory book has the main file's line only.
  EXPECT_EQ(books->memory.ob_idx.size(), 6u);
  EXPECT_EQ(books->memory.ob_moves.size(), 3u);
  // Keys rise: every delta is positive.
  for (size_t i = 0; i < books->memory.ob_idx.size(); i += 2) EXPECT_GT(books->memory.ob_idx[i], 0);
}

TEST_F(OpeningBookBuilderTest, PositionsPastFullMoveFiveAreNotStored) {
  std::string error;
  const auto books = Build(
      {{"main_a.txt", "1. Nf3 Nf6 2. Ng1 Ng8 3. Nf3 Nf6 4. Ng1 Ng8 5. Nf3 Nf6 6. Ng1 Ng8 7. e4\n", true}},
      &error);
  ASSERT_TRUE(books) << error;
  // The knights dance through four positions; move 6 and 7 add nothing.
  EXPECT_EQ(books->positions, 4);
  EXPECT_EQ(books->memory.ob_moves.size(), 4u);
}

TEST_F(OpeningBookBuilderTest, ABadMoveFailsNamingTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"1. e4 e5\n1. e5\n", "wide.txt:2: not a legal move: e5"},
      {"1. Nc3 Nc6 2. Nf3 Nf6 3. Ng5 Ng4 4. Ne4\n", "wide.txt:1: ambiguous move: Ne4"},
      {"1. e4 e5 2. Zz9\n", "wide.txt:1: malformed move: Zz9"},
      {"1. e4 e5 2. O-O\n", "wide.txt:1: not a legal move: O-O"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Build({{"wide.txt", c.text, false}}, &error)) << c.text;
    EXPECT_EQ(error, c.message);
  }
}

TEST_F(OpeningBookBuilderTest, SanCoversCapturesCastlingAndDisambiguation) {
  std::string error;
  const auto books = Build({{"wide.txt",
                             "1. e4 d5 2. exd5 Qxd5 3. Nc3 Qa5 4. Nf3 Nf6 5. Bc4 Bf5 6. O-O\n"
                             "1. Nf3 Nf6 2. Nc3 Nc6 3. Nb5 Nb4 4. Nbd4 Nbd5\n",
                             false}},
                           &error);
  EXPECT_TRUE(books) << error;
}

}  // namespace
}  // namespace engine_test
