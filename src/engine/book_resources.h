#pragma once
// The engine's two opening books as the program ships them. The in-memory book is
// compiled into the engine (the build generates its source from the authored
// lines); the file book is an asset of that name, which the engine does not read
// itself: the program reads it (the game through the device's resources) and hands
// it to the engines it builds.
#include <string_view>

#include "engine/obook_mem.h"

namespace Orlek::Chess::Engine {

inline constexpr std::string_view kFileBookResource = "openings/orlek_cobaltmerechess.book.bytes";

// The book the build compiled in; empty in the book generator itself.
const OBookData& CompiledOBookData();

}  // namespace Orlek::Chess::Engine
