#pragma once
// Move generation by the movement rules of each piece, and the own-king test
// that separates the legal moves from the rest. For a side with one king the
// legal moves come straight from its checks and pins; a side with no king or
// several (set up square by square) has each move tried on the board.
#include <cstddef>

#include "chess/move.h"
#include "chess/position.h"

namespace chess {

// Every target of the piece on `from` (of either side) by its movement rules,
// with code Quiet, Capture or Castling; whether the move leaves its own king
// attacked is not tested. A pawn reaching the last rank gives one move per
// target, without a promotion letter.
void GeneratePieceTargets(const Position& pos, int from, MoveList& out);

// True when the move does not leave the mover's own king attacked. The position
// is changed during the test and restored exactly.
bool KeepsKingSafe(Position& pos, const Move& move);

// Every legal move of the side to move; a promotion counts as four moves, one
// per piece letter "Q", "R", "B", "N". Moves come by origin square from a1 to
// h8, each piece's in the order GeneratePieceTargets gives them.
void GenerateLegalMoves(const Position& pos, MoveList& out);

// The number of moves GenerateLegalMoves gives, counted without making the list.
size_t CountLegalMoves(const Position& pos);

// True when the side has at least one legal move.
bool HasLegalMove(const Position& pos, int side);

}  // namespace chess
