#pragma once
// Standard algebraic notation: writing a move of a position and reading one back.
#include <optional>
#include <string>
#include <string_view>

#include "chess/move.h"
#include "chess/position.h"

namespace chess {

// The SAN of a legal move of `before`, with "+" when it gives check and "#" when
// it mates. A piece names its origin's file when that alone tells it from the
// other pieces of its kind that can reach the target, else its rank, else both.
std::string WriteSan(const Position& before, const Move& move);

struct SanReadResult {
  std::optional<Move> move;
  // Why the text was refused; empty on success.
  std::string error;
};

// Reads the SAN of a move of the side to move. The origin may be given by file,
// rank or both; a trailing "+" or "#" is allowed. Text that does not name exactly
// one legal move is refused as a whole.
SanReadResult ReadSan(const Position& pos, std::string_view text);

}  // namespace chess
