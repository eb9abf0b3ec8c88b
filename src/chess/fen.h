#pragma once
// Reading and writing the standard six-field position text.
#include <optional>
#include <string>
#include <string_view>

#include "chess/position.h"

namespace chess {

inline constexpr std::string_view kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct FenReadResult {
  std::optional<Position> position;
  // Why the text was refused; empty on success.
  std::string error;
};

// Reads the whole text or nothing: eight ranks of eight squares with known piece
// letters, side "w" or "b", castling letters from "KQkq" or "-", an en-passant
// square on rank 3 or 6 or "-", two decimal counters (the full-move number not
// 0); then a position a game
// could reach (see ImpossiblePositionReason). Castling rights and an en-passant
// square that cannot be used are dropped, not refused.
FenReadResult ReadFen(std::string_view text);

std::string WriteFen(const Position& pos);

// The placement field: the text up to its first space.
std::string_view PlacementField(std::string_view fen);

}  // namespace chess
