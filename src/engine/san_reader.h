#pragma once
// Reads a move in standard algebraic notation ("Nf3", "exd5", "O-O", "e8=Q+")
// against the engine's current position. Used to turn the authored opening lines
// into engine moves; the engine itself speaks coordinate text only.
#include <optional>
#include <string>
#include <string_view>

#include "engine/chess_engine.h"

namespace Orlek::Chess::Engine {

// The one legal move the text names, or nothing (with the reason in `error`)
// when the text is malformed, names no legal move or is ambiguous.
std::optional<Move> ReadSanMove(ChessEngine& engine, std::string_view san, std::string* error);

}  // namespace Orlek::Chess::Engine
