#pragma once
// The move codes of every piece on the board towards every square: the table the
// board view marks targets from and the game checks incoming moves against.
#include <array>
#include <cstdint>

#include "chess/position.h"

namespace chess {

struct MoveCodeTable {
  // codes[from][to], one of the MoveCode values; all zero for an empty square.
  std::array<std::array<int8_t, 64>, 64> codes{};
  bool white_has_moves = false;
  bool black_has_moves = false;

  int At(int from, int to) const { return codes[from][to]; }
  bool HasMoves(int side) const { return side > 0 ? white_has_moves : black_has_moves; }
};

// Fills the codes of the pieces of both sides. With `king_safety_check` a move
// that would leave its own king attacked is marked KingExposed; without it the
// movement rules alone decide. The has-moves flags follow the codes.
MoveCodeTable ComputeMoveCodes(const Position& pos, bool king_safety_check);

}  // namespace chess
