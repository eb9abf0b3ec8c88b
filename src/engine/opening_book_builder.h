#pragma once
// Turns authored opening lines into the two opening books. Every line is replayed
// from the start position through the engine; each position reached up to the
// last full-move number the books are asked at stores the move played from it.
// The build fails rather than ship a book the engine could misread: on a move
// that is not legal, on a position key of 0 and on one key shared by two
// different positions. A move played by more lines is stored more often, so the
// books draw the main moves more often than the side lines.
#include <optional>
#include <string>
#include <vector>

#include "engine/file_book.h"
#include "engine/obook_mem.h"

namespace Orlek::Chess::Engine {

struct OpeningSource {
  std::string name;           // for error messages
  std::string text;           // lines of SAN moves; move numbers and "#" comments are skipped
  bool inMemoryBook = false;  // its lines also go into the in-memory book
};

struct OpeningBooks {
  OBookData memory;
  std::vector<BookRecord> fileRecords;
  int positions = 0;  // distinct positions in the file book
};

// Nothing, with the reason (file, line, move) in `error`, when a line is bad.
std::optional<OpeningBooks> BuildOpeningBooks(const std::vector<OpeningSource>& sources, std::string* error);

}  // namespace Orlek::Chess::Engine
