// Static evaluation: material, piece-square tables, pawn structure, rooks on open
// files and the seventh rank, and king safety that fades with the opponent's
// pieces. From the side to move's view.
#include <algorithm>

#include "engine/board_tables.h"
#include "engine/chess_engine.h"
#include "engine/evaluation_tables.h"

namespace Orlek::Chess::Engine {

using namespace Eval;
using Tables::File;
using Tables::Flip;
using Tables::Row;

int ChessEngine::Evaluate() {
  for (int f = 0; f < 10; ++f) {
    pawnRank_[LIGHT][f] = 0;
    pawnRank_[DARK][f] = 7;
  }
  pieceMat_[LIGHT] = pieceMat_[DARK] = 0;
  pawnMat_[LIGHT] = pawnMat_[DARK] = 0;

  // First pass: material and the rearmost pawn of each side on every file.
  for (int s = 0; s < SQUARE_NO; ++s) {
    const int c = color_[s];
    if (c == EMPTY) continue;
    if (piece_[s] != PAWN) {
      pieceMat_[c] += pieceValue[piece_[s]];
      continue;
    }
    pawnMat_[c] += pieceValue[PAWN];
    int& rank = pawnRank_[c][File(s) + 1];
    if (c == LIGHT ? Row(s) > rank : Row(s) < rank) rank = Row(s);
  }

  int score[2] = {pieceMat_[LIGHT] + pawnMat_[LIGHT], pieceMat_[DARK] + pawnMat_[DARK]};
  for (int s = 0; s < SQUARE_NO; ++s) {
    const int c = color_[s];
    if (c == EMPTY) continue;
    const int tableSquare = c == LIGHT ? s : Flip(s);
    switch (piece_[s]) {
      case PAWN: score[c] += c == LIGHT ? EvalLightPawn(s) : EvalDarkPawn(s); break;
      case KNIGHT: score[c] += knightPcSq[tableSquare]; break;
      case BISHOP: score[c] += bishopPcSq[tableSquare]; break;
      case ROOK: score[c] += EvalRook(c, s); break;
      case KING:
        if (pieceMat_[c ^ 1] <= ENDGAME_MATERIAL) {
          score[c] += kingEndgamePcSq[tableSquare];
        } else {
          score[c] += c == LIGHT ? EvalLightKing(s) : EvalDarkKing(s);
        }
        break;
      default: break;  // the queen has no positional term
    }
  }
  return std::clamp(score[side_] - score[xside_], -(kMateFound - 1), kMateFound - 1);
}

int ChessEngine::EvalRook(int side, int square) const {
  const int f = File(square) + 1;
  const int other = side ^ 1;
  const bool ownPawnOnFile = side == LIGHT ? pawnRank_[LIGHT][f] != 0 : pawnRank_[DARK][f] != 7;
  const bool otherPawnOnFile = other == LIGHT ? pawnRank_[LIGHT][f] != 0 : pawnRank_[DARK][f] != 7;
  int r = 0;
  if (!ownPawnOnFile) r += otherPawnOnFile ? ROOK_SEMI_OPEN_FILE_BONUS : ROOK_OPEN_FILE_BONUS;
  if (Row(square) == (side == LIGHT ? 1 : 6)) r += ROOK_ON_SEVENTH_BONUS;
  return r;
}

int ChessEngine::EvalLightPawn(int square) const {
  const int f = File(square) + 1;
  const int row = Row(square);
  int r = pawnPcSq[square];
  if (pawnRank_[LIGHT][f] > row) r -= DOUBLED_PAWN_PENALTY;
  if (pawnRank_[LIGHT][f - 1] == 0 && pawnRank_[LIGHT][f + 1] == 0) {
    r -= ISOLATED_PAWN_PENALTY;
  } else if (pawnRank_[LIGHT][f - 1] < row && pawnRank_[LIGHT][f + 1] < row) {
    r -= BACKWARDS_PAWN_PENALTY;
  }
  if (pawnRank_[DARK][f - 1] >= row && pawnRank_[DARK][f] >= row && pawnRank_[DARK][f + 1] >= row) {
    r += (7 - row) * PASSED_PAWN_BONUS;
  }
  return r;
}

int ChessEngine::EvalDarkPawn(int square) const {
  const int f = File(square) + 1;
  const int row = Row(square);
  int r = pawnPcSq[Flip(square)];
  if (pawnRank_[DARK][f] < row) r -= DOUBLED_PAWN_PENALTY;
  if (pawnRank_[DARK][f - 1] == 7 && pawnRank_[DARK][f + 1] == 7) {
    r -= ISOLATED_PAWN_PENALTY;
  } else if (pawnRank_[DARK][f - 1] > row && pawnRank_[DARK][f + 1] > row) {
    r -= BACKWARDS_PAWN_PENALTY;
  }
  if (pawnRank_[LIGHT][f - 1] <= row && pawnRank_[LIGHT][f] <= row && pawnRank_[LIGHT][f + 1] <= row) {
    r += row * PASSED_PAWN_BONUS;
  }
  return r;
}

int ChessEngine::EvalLightKing(int square) const { return EvalKing(LIGHT, square); }

int ChessEngine::EvalDarkKing(int square) const { return EvalKing(DARK, square); }

// The table value plus the pawn shield on the wing the king stands on, or a
// penalty for every open file around a king still in the centre; scaled by the
// opponent's pieces, so king safety fades as they leave the board.
int ChessEngine::EvalKing(int side, int square) const {
  auto shield = [this, side](int f) { return side == LIGHT ? EvalLightKingPawn(f) : EvalDarkKingPawn(f); };
  int r = kingPcSq[side == LIGHT ? square : Flip(square)];
  const int file = File(square);
  if (file < 3) {
    r += shield(1) + shield(2) + shield(3) / 2;
  } else if (file > 4) {
    r += shield(8) + shield(7) + shield(6) / 2;
  } else {
    for (int f = file; f <= file + 2; ++f) {
      if (pawnRank_[LIGHT][f] == 0 && pawnRank_[DARK][f] == 7) r -= 10;
    }
  }
  return r * pieceMat_[side ^ 1] / KING_SAFETY_FULL_MATERIAL;
}

int ChessEngine::EvalLightKingPawn(int f) const {
  int r = 0;
  switch (pawnRank_[LIGHT][f]) {
    case 6: break;  // unmoved
    case 5: r -= 10; break;
    case 0: r -= 25; break;
    default: r -= 20; break;
  }
  switch (pawnRank_[DARK][f]) {
    case 7: r -= 15; break;
    case 5: r -= 10; break;
    case 4: r -= 5; break;
    default: break;
  }
  return r;
}

int ChessEngine::EvalDarkKingPawn(int f) const {
  int r = 0;
  switch (pawnRank_[DARK][f]) {
    case 1: break;  // unmoved
    case 2: r -= 10; break;
    case 7: r -= 25; break;
    default: r -= 20; break;
  }
  switch (pawnRank_[LIGHT][f]) {
    case 0: r -= 15; break;
    case 2: r -= 10; break;
    case 3: r -= 5; break;
    default: break;
  }
  return r;
}

}  // namespace Orlek::Chess::Engine
