// The file opening book's reader, on any bytes. It keeps at most the format's
// records, only moves between two different squares of the board, and the book
// encoded again reads back as the same book.
#include <vector>

#include "engine/book_move.h"
#include "engine/file_book.h"
#include "fuzz_check.h"

using namespace Orlek::Chess::Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FileBook book = ParseFileBook(fuzz::AsText(data, size));
  std::vector<BookRecord> records;
  for (const auto& [key, moves] : book) {
    FUZZ_CHECK(!moves.empty(), std::to_string(key));
    for (int16_t move : moves) {
      FUZZ_CHECK(IsValidBookMove(move), std::to_string(move));
      records.push_back(BookRecord{key, move});
    }
  }
  FUZZ_CHECK(records.size() <= static_cast<size_t>(kBookFileRecords), std::to_string(records.size()));
  FUZZ_CHECK(ParseFileBook(EncodeBookRecords(records)) == book, "encoded again");
  return 0;
}
