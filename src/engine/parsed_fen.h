#pragma once
// A position read from FEN text before the engine takes it on, so that a text
// refused as a whole changes nothing. Squares run a8 = 0 .. h1 = 63.
#include <array>

namespace Orlek::Chess::Engine {

struct ParsedFen {
  std::array<int, 64> color;
  std::array<int, 64> piece;
  int side = 0;
  int castle = 0;
  int ep = -1;
  int fifty = 0;
  int moves = 1;
};

// Why no game could reach the position, or null: each side has exactly one king
// and at most 16 pieces. (That the side not to move is not in check the engine
// tests on its own board.)
const char* ImpossiblePositionReason(const ParsedFen& fen);

// Drops castling rights whose king or rook is not at home, and an en-passant
// square that no pawn of the side not to move can just have stepped over.
void DropUnusableRights(ParsedFen& fen);

}  // namespace Orlek::Chess::Engine
