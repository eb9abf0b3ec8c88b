#pragma once
// Where the engine finds the two books the build generates, and the books loaded
// from there. Each book is read once per process and then shared, read-only, by
// every engine; a book that is missing or damaged is absent, logged once.
#include <string>
#include <string_view>

#include "engine/file_book.h"
#include "engine/obook_mem.h"

namespace Orlek::Chess::Engine {

inline constexpr std::string_view kFileBookResource = "orlek_cobaltmerechess.book.bin";
inline constexpr std::string_view kMemoryBookResource = "orlek_obookmem.txt";

std::string BookResourcePath(std::string_view resource);

// Null when the book could not be loaded.
const FileBook* SharedFileBook();
const OBookData* SharedOBookData();

}  // namespace Orlek::Chess::Engine
