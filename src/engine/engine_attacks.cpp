// Attack and check detection.
#include "engine/board_tables.h"
#include "engine/chess_engine.h"

namespace Orlek::Chess::Engine {

namespace {
// Frame steps from a square to the pawns that attack it: a light pawn attacks
// diagonally upwards, so it stands one row below; a dark pawn one row above.
constexpr int kLightPawnAttackers[2] = {9, 11};
constexpr int kDarkPawnAttackers[2] = {-9, -11};
}  // namespace

// Walks outwards from the square: a piece attacks it exactly when the square is
// reached by that piece's own step pattern, so this gives the same answer as
// walking every piece of the side, far faster.
bool ChessEngine::Attacks(int square, int side) const {
  const int origin = Tables::mailbox64[square];
  auto holds = [this, side](int target, int kind) {
    return target != -1 && color_[target] == side && piece_[target] == kind;
  };
  const int* pawnSteps = side == LIGHT ? kLightPawnAttackers : kDarkPawnAttackers;
  for (int i = 0; i < 2; ++i) {
    if (holds(Tables::mailbox[origin + pawnSteps[i]], PAWN)) return true;
  }
  for (int d = 0; d < 8; ++d) {
    if (holds(Tables::mailbox[origin + Tables::offset[KNIGHT][d]], KNIGHT)) return true;
    if (holds(Tables::mailbox[origin + Tables::offset[KING][d]], KING)) return true;
  }
  for (int d = 0; d < 8; ++d) {
    const int step = Tables::offset[QUEEN][d];
    const bool diagonal = step == -11 || step == -9 || step == 9 || step == 11;
    int frame = origin;
    for (;;) {
      frame += step;
      const int target = Tables::mailbox[frame];
      if (target == -1) break;
      if (color_[target] == EMPTY) continue;
      if (color_[target] == side) {
        const int kind = piece_[target];
        if (kind == QUEEN || kind == (diagonal ? BISHOP : ROOK)) return true;
      }
      break;
    }
  }
  return false;
}

// A side without a king counts as in check, so no move of it is legal.
bool ChessEngine::InCheck(int side) const {
  for (int square = 0; square < SQUARE_NO; ++square) {
    if (piece_[square] == KING && color_[square] == side) return Attacks(square, side ^ 1);
  }
  return true;
}

}  // namespace Orlek::Chess::Engine
