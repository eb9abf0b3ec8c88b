// Attack and check detection.
#include "engine/chess_engine.h"
#include "engine/engine_bitboards.h"

namespace Orlek::Chess::Engine {

using Bitboards::Bitboard;

// Looks outwards from the square: a piece attacks it exactly when the square is
// reached by that piece's own step pattern, so this gives the same answer as
// walking every piece of the side, far faster.
bool ChessEngine::Attacks(int square, int side) const {
  const Bitboard* own = pieces_[side];
  if (Bitboards::pawnTargets[side ^ 1][square] & own[PAWN]) return true;
  if (Bitboards::knightTargets[square] & own[KNIGHT]) return true;
  if (Bitboards::kingTargets[square] & own[KING]) return true;
  return SliderAttacks(square, side, true) || SliderAttacks(square, side, false);
}

// Along the diagonals (bishops and queens) or the files and ranks (rooks and
// queens): the first piece on each line decides.
bool ChessEngine::SliderAttacks(int square, int side, bool diagonal) const {
  const Bitboard sliders = pieces_[side][QUEEN] | pieces_[side][diagonal ? BISHOP : ROOK];
  if (!(sliders & (diagonal ? Bitboards::diagonalLines : Bitboards::straightLines)[square])) return false;
  const Bitboards::SliderDirections& dirs = Bitboards::sliderDirections[diagonal ? BISHOP : ROOK];
  const Bitboard occupied = Occupied();
  for (int i = 0; i < dirs.count; ++i) {
    const int blocker = Bitboards::WalkRay(dirs.direction[i], square, occupied).blocker;
    if (blocker >= 0 && (sliders & Bitboards::Bit(blocker))) return true;
  }
  return false;
}

// A side without a king counts as in check, so no move of it is legal.
bool ChessEngine::InCheck(int side) const {
  const Bitboard kings = pieces_[side][KING];
  return kings ? Attacks(Bitboards::Lowest(kings), side ^ 1) : true;
}

}  // namespace Orlek::Chess::Engine
