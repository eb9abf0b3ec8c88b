#pragma once
// Where the engine finds its two opening books. The in-memory book is compiled
// into the program (the build generates its source from the authored lines); the
// file book is an asset read by name through the resources of the current
// device, once per process, and then shared read-only by every engine.
#include <string_view>

#include "engine/file_book.h"
#include "engine/obook_mem.h"

namespace Orlek::Chess::Engine {

inline constexpr std::string_view kFileBookResource = "openings/orlek_cobaltmerechess.book.bytes";

// The book the build compiled in; empty in the book generator itself.
const OBookData& CompiledOBookData();

// Null when the asset is missing or no device is current to read it from; the
// first read with a device is kept for the rest of the process.
const FileBook* SharedFileBook();

}  // namespace Orlek::Chess::Engine
