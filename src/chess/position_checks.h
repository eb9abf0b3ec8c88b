#pragma once
// What a position read from outside must satisfy before the game plays it, and
// the rights it may name but can no longer use.
#include <string>

#include "chess/position.h"

namespace chess {

// Why no game could reach the position, or "" when one could: each side has
// exactly one king, at most 16 pieces and at most 8 pawns, no more pieces
// beyond its starting set than it has missing pawns to have promoted, and the
// side not to move is not in check (else the side to move could take the king).
std::string ImpossiblePositionReason(const Position& pos);

// Drops a castling right whose king or rook is not on its home square, and an
// en-passant square that no pawn of the side not to move can just have passed
// (the pawn on the square beyond it, that square and the one it came from empty).
// Such rights do nothing on the board, but would travel on in the position text
// and the repetition key.
void DropUnusableRights(Position& pos);

}  // namespace chess
