// The in-memory book's text form, on any text. A text is read whole or not at
// all; what it gives written again reads the same; every lookup of a stored key
// draws one of the moves stored for it.
#include <limits>
#include <set>

#include "engine/book_move.h"
#include "engine/obook_mem.h"
#include "fuzz_check.h"

using namespace Orlek::Chess::Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::optional<OBookData> book = ParseOBookData(text);
  if (!book) return 0;
  const std::optional<OBookData> again = ParseOBookData(FormatOBookData(*book));
  FUZZ_CHECK(again && again->ob_idx == book->ob_idx && again->ob_moves == book->ob_moves, "written again");

  OBookMem memory(&*book, 1);
  int64_t key = 0;
  size_t start = 0;
  for (size_t i = 0; i + 1 < book->ob_idx.size(); i += 2) {
    key += book->ob_idx[i];
    const size_t count = static_cast<size_t>(book->ob_idx[i + 1]);
    const std::set<int16_t> stored(book->ob_moves.begin() + static_cast<std::ptrdiff_t>(start),
                                   book->ob_moves.begin() + static_cast<std::ptrdiff_t>(start + count));
    const int16_t drawn = memory.OBookGet(static_cast<int>(key));
    FUZZ_CHECK(stored.count(drawn) == 1, std::to_string(key));
    start += count;
  }
  if (key < std::numeric_limits<int32_t>::max()) {
    FUZZ_CHECK(memory.OBookGet(static_cast<int>(key + 1)) == 0, "a key past the last");
  }
  return 0;
}
