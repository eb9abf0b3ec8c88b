// The two book forms: the in-memory pairs walk and the file of 6-byte records.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/book_move.h"
#include "engine/file_book.h"
#include "engine/obook_mem.h"
#include "engine_test_support.h"

namespace {

using namespace Orlek::Chess::Engine;

// A move packs its origin and target as origin * 256 + target, with squares counted row by row
// from a8 = 0 to h1 = 63. So e2 is 6 * 8 + 4 = 52, e4 is 36, and kE2E4 is 52 * 256 + 36 = 13348,
// the number spelled out in the text cases below.
const int16_t kE2E4 = MakeBookMove(52, 36);
const int16_t kD2D4 = MakeBookMove(51, 35);
const int16_t kG1F3 = MakeBookMove(62, 45);

// Keys 100 (two moves) and 150 (one move).
OBookData SmallBook() { return OBookData{{100, 2, 50, 1}, {kE2E4, kD2D4, kG1F3}}; }

// The index holds pairs of key delta and move count: 100, 2, 50, 1 gives key 100 the first two
// moves and key 100 + 50 = 150 the third.
TEST(OBookMem, KeysAreTheRunningSumsOfTheDeltas) {
  const OBookData data = SmallBook();
  OBookMem book(&data, 1);
  EXPECT_EQ(book.OBookGet(150), kG1F3);
  // Zero means the key is not in the book. The probes sit beside the stored keys, between them and
  // far past the last sum, where the walk has to stop at the end of the pairs.
  for (int key : {0, 1, 99, 101, 120, 151, 2'000'000'000}) EXPECT_EQ(book.OBookGet(key), 0) << key;
}

TEST(OBookMem, DrawsAmongThePositionsMovesAndRepeatsWithTheSameSeed) {
  const OBookData data = SmallBook();
  OBookMem first(&data, 42);
  OBookMem second(&data, 42);
  std::set<int16_t> seen;
  // The set comparison after the loop needs both moves of key 100 to turn up within fifty draws,
  // and kG1F3, which belongs to key 150, to stay out.
  for (int i = 0; i < 50; ++i) {
    const int16_t move = first.OBookGet(100);
    EXPECT_EQ(second.OBookGet(100), move);
    seen.insert(move);
  }
  EXPECT_EQ(seen, (std::set<int16_t>{kE2E4, kD2D4}));
}

TEST(OBookMem, WithoutDataEveryKeyAnswersZero) {
  OBookMem book(nullptr, 1);
  EXPECT_EQ(book.OBookGet(100), 0);
}

TEST(OBookData, TextFormRoundTrips) {
  const OBookData data = SmallBook();
  const std::optional<OBookData> read = ParseOBookData(FormatOBookData(data));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ob_idx, data.ob_idx);
  EXPECT_EQ(read->ob_moves, data.ob_moves);
}

TEST(OBookData, DamagedTextIsRejectedWhole) {
  const std::string e2e4 = std::to_string(kE2E4);
  // The text starts with the pair count and the move count, followed by the pairs and then the
  // moves. Two deltas of 2000000000 sum to 4000000000, above the int limit of 2147483647; 13364 is
  // 52 * 256 + 52 and 16436 is 64 * 256 + 52.
  const char* cases[] = {
      "",
      "1 1\n100 1\n",                                     // a move missing
      "1 1\n100 1\n13348 5\n",                            // a move too many
      "1 2\n100 1\n13348\n13348\n",                       // counts do not add up
      "1 1\n0 1\n13348\n",                                // delta not positive
      "2 2\n2000000000 1\n2000000000 1\n13348\n13348\n",  // key beyond 32 bits
      "1 1\n100 0\n13348\n",                              // count not positive
      "1 1\n100 1\nx\n",                                  // not a number
      "1 1\n100 1\n13364\n",                              // 52 -> 52: same square
      "1 1\n100 1\n16436\n",                              // origin 64
      "1 1\n100 1\n-5\n",
      "-1 0\n",
      "1 1\n100 1\n13348\n7\n",  // trailing data
      "99999999 1\n",            // absurd count
  };
  for (const char* text : cases) EXPECT_FALSE(ParseOBookData(text)) << text;
  // The well-formed counterpart of the cases above: without it, a parser that refused everything
  // would pass.
  EXPECT_TRUE(ParseOBookData("1 1\n100 1\n" + e2e4 + "\n"));
}

std::string Records(const std::vector<BookRecord>& records) { return EncodeBookRecords(records); }

TEST(FileBook, RecordsAreLittleEndianAndGroupedByKeyInFileOrder) {
  const std::string bytes = Records({{0x01020304, kE2E4}, {7, kG1F3}, {0x01020304, kD2D4}});
  // Three records of four key bytes and two move bytes make 18. The assertion stops the test
  // before the byte lookups if the size is off.
  ASSERT_EQ(bytes.size(), 18u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0x04);
  EXPECT_EQ(static_cast<uint8_t>(bytes[3]), 0x01);
  const FileBook book = ParseFileBook(bytes);
  EXPECT_EQ(book.at(0x01020304), (std::vector<int16_t>{kE2E4, kD2D4}));
  EXPECT_EQ(book.at(7), (std::vector<int16_t>{kG1F3}));
}

TEST(FileBook, AShortFileIsReadToItsLastWholeRecord) {
  std::string bytes = Records({{5, kE2E4}, {6, kD2D4}});
  // Cutting 12 bytes to 11 leaves one whole record and five stray bytes, so key 5 stays and key 6
  // goes.
  bytes.resize(bytes.size() - 1);
  const FileBook book = ParseFileBook(bytes);
  EXPECT_EQ(book.size(), 1u);
  EXPECT_TRUE(book.count(5));
}

TEST(FileBook, RecordsWithSquaresOffTheBoardOrEqualAreDropped) {
  // Squares run from 0 to 63, so 64 is the first value off the board on either side. A zero move
  // reads as square 0 to square 0 and falls under the equal-squares rule.
  const FileBook book = ParseFileBook(Records({{1, MakeBookMove(52, 52)},
                                               {2, MakeBookMove(64, 3)},
                                               {3, MakeBookMove(3, 64)},
                                               {4, static_cast<int16_t>(-300)},
                                               {5, 0},
                                               {6, kE2E4}}));
  EXPECT_EQ(book.size(), 1u);
  EXPECT_TRUE(book.count(6));
}

TEST(FileBook, RecordsPastTheBookSizeAreIgnored) {
  std::vector<BookRecord> records(kBookFileRecords, BookRecord{1, kE2E4});
  records.push_back(BookRecord{2, kD2D4});
  const FileBook book = ParseFileBook(Records(records));
  // The limit counts records, not distinct keys, and repeated moves under one key are all kept.
  EXPECT_EQ(book.at(1).size(), static_cast<size_t>(kBookFileRecords));
  EXPECT_FALSE(book.count(2));
}

TEST(FileBook, AMissingFileIsNoBookWithOneLogLine) {
  engine_test::EngineLogCapture log;
  const auto missing = std::filesystem::temp_directory_path() / "no_such_dir_for_books" / "book.bin";
  EXPECT_FALSE(LoadFileBook(missing.string(), log.Sink()));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("not found"));
}

}  // namespace
