#pragma once
// What the one king of a side allows its side's moves: the squares on which a
// move answers a check, the pieces pinned to the king with the line each must
// keep to, and whether the king itself may step to a square. With these the
// legal moves come out of the movement rules without trying them on the board.
#include "chess/attack_bitboards.h"
#include "chess/bitboard.h"
#include "chess/position.h"

namespace chess {

struct KingGuard {
  int king = -1;
  int side = 0;
  Bitboard checkers = 0;
  // Where a move of another piece may end: anywhere when the king is not in
  // check, on the checker or between it and the king in a single check,
  // nowhere in a double check.
  Bitboard answers = ~Bitboard{0};
  // Pieces of the side that stand alone between the king and an enemy slider.
  Bitboard pinned = 0;

  // The targets of the side's piece on `from` that keep the king safe, of those
  // the movement rules give (an en-passant capture is tested on its own).
  Bitboard Allow(int from, Bitboard targets) const {
    targets &= answers;
    if (Contains(pinned, from)) targets &= attack_bitboards::kLines.line[king][from];
    return targets;
  }
};

// For a side with exactly one king.
KingGuard GuardKing(const Position& pos, int side);

// True when the king may step onto `to`: no enemy piece attacks it there, the
// lines through the king's old square counted as open.
bool KingMayStepTo(const Position& pos, const KingGuard& guard, int to);

// True when the en-passant capture from `from` onto `to` leaves the king
// unattacked, both pawns gone from their squares.
bool EnPassantKeepsKingSafe(const Position& pos, const KingGuard& guard, int from, int to);

}  // namespace chess
