#pragma once
// Turning a set of target squares of one piece into moves, in one fixed order,
// so that every list of moves comes out the same from the same position.
#include "chess/bitboard.h"
#include "chess/move.h"
#include "chess/position.h"

namespace chess {

// Adds the moves of the piece on `from` towards the squares of `targets`, in
// the order of its movement rules: a pawn's step, double step, then captures
// towards the lower and the higher file; a knight's and a king's targets in the
// order of their lists, then the king's short and long castling; a slider's
// rays in turn, each from the piece outwards. Codes are Quiet, Capture (the
// en-passant capture included) or Castling. With `expand_promotions` a pawn
// reaching the last rank gives four moves with the letters Q, R, B and N,
// without it one move without a letter.
void AddPieceMoves(const Position& pos, int from, Bitboard targets, bool expand_promotions, MoveList& out);

// How many moves AddPieceMoves adds with `expand_promotions`, without making them.
inline int CountPieceMoves(const Position& pos, int from, Bitboard targets) {
  constexpr Bitboard kLastRanks = 0xFF000000000000FFULL;
  const int count = CountSquares(targets);
  // A pawn's targets lie on one rank: all of them promote, or none.
  const bool promotes = TypeOf(pos.At(from)) == kPawn && (targets & kLastRanks) != 0;
  return promotes ? count * 4 : count;
}

}  // namespace chess
