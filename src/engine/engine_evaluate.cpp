// Static evaluation: material, piece-square tables, pawn structure, rooks on open
// files and the seventh rank, and king safety that fades with the opponent's
// pieces. From the side to move's view.
#include <algorithm>
#include <cstring>

#include "engine/board_tables.h"
#include "engine/chess_engine.h"
#include "engine/engine_bitboards.h"
#include "engine/evaluation_tables.h"

namespace Orlek::Chess::Engine {

using namespace Eval;
using Bitboards::Bitboard;
using Tables::File;
using Tables::Flip;
using Tables::Row;

// Walks the pieces by kind rather than the squares: every term is a sum over
// pieces, so the order does not change the result.
int ChessEngine::Evaluate() {
  PawnStructure& pawns = EvalPawns();
  int score[2];
  for (int side : {LIGHT, DARK}) score[side] = pawns.score[side] + EvalPieces(side);
  // The kings last: their safety is scaled by the opponent's pieces.
  for (int side : {LIGHT, DARK}) {
    for (Bitboard kings = pieces_[side][KING]; kings; kings &= kings - 1) {
      score[side] += EvalKing(side, Bitboards::Lowest(kings), pawns);
    }
  }
  return std::clamp(score[side_] - score[xside_], -(kMateFound - 1), kMateFound - 1);
}

// For each file, the rearmost pawn of each side: the highest row of a light pawn
// (0 when none), the lowest of a dark one (7 when none). Index 0 and 9 stay empty
// sentinel files.
void ChessEngine::FindRearmostPawns() {
  for (int f = 0; f < 10; ++f) {
    pawnRank_[LIGHT][f] = 0;
    pawnRank_[DARK][f] = 7;
  }
  for (int file = 0; file < 8; ++file) {
    const Bitboard light = pieces_[LIGHT][PAWN] & Bitboards::files[file];
    const Bitboard dark = pieces_[DARK][PAWN] & Bitboards::files[file];
    if (light) pawnRank_[LIGHT][file + 1] = Row(Bitboards::Highest(light));
    if (dark) pawnRank_[DARK][file + 1] = Row(Bitboards::Lowest(dark));
  }
}

// The pawn material and pawn terms of both sides, with pawnRank_ and pawnMat_
// set for the rest of the evaluation; from the cache when these pawns were met.
PawnStructure& ChessEngine::EvalPawns() {
  const Bitboard light = pieces_[LIGHT][PAWN];
  const Bitboard dark = pieces_[DARK][PAWN];
  PawnStructure& entry = pawnCache_.Slot(light, dark);
  if (entry.light == light && entry.dark == dark) {
    std::memcpy(pawnRank_, entry.rearmost, sizeof pawnRank_);
  } else {
    FindRearmostPawns();
    for (int side : {LIGHT, DARK}) {
      int pawns = 0;
      int terms = 0;
      for (Bitboard set = pieces_[side][PAWN]; set; set &= set - 1) {
        const int s = Bitboards::Lowest(set);
        terms += side == LIGHT ? EvalLightPawn(s) : EvalDarkPawn(s);
        ++pawns;
      }
      entry.material[side] = pawns * pieceValue[PAWN];
      entry.score[side] = entry.material[side] + terms;
      entry.shelterSquare[side] = -1;
    }
    std::memcpy(entry.rearmost, pawnRank_, sizeof pawnRank_);
    entry.light = light;
    entry.dark = dark;
  }
  pawnMat_[LIGHT] = entry.material[LIGHT];
  pawnMat_[DARK] = entry.material[DARK];
  return entry;
}

// Material and every positional term of one side's pieces but the king's; sets
// the side's pieceMat_.
int ChessEngine::EvalPieces(int side) {
  const Bitboard* own = pieces_[side];
  int material = 0;
  int positional = 0;
  for (Bitboard set = own[KNIGHT]; set; set &= set - 1) {
    const int s = Bitboards::Lowest(set);
    material += pieceValue[KNIGHT];
    positional += knightPcSq[side == LIGHT ? s : Flip(s)];
  }
  for (Bitboard set = own[BISHOP]; set; set &= set - 1) {
    const int s = Bitboards::Lowest(set);
    material += pieceValue[BISHOP];
    positional += bishopPcSq[side == LIGHT ? s : Flip(s)];
  }
  for (Bitboard set = own[ROOK]; set; set &= set - 1) {
    material += pieceValue[ROOK];
    positional += EvalRook(side, Bitboards::Lowest(set));
  }
  // The queen has no positional term, the king no material value.
  for (Bitboard set = own[QUEEN]; set; set &= set - 1) material += pieceValue[QUEEN];
  pieceMat_[side] = material;
  return material + positional;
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

// With the opponent's pieces down to the endgame amount, the table that draws the
// king to the centre; else its shelter, scaled by those pieces, so king safety
// fades as they leave the board. The shelter depends on the pawns and the king's
// square alone, so the pawn entry keeps it for the square it was last asked for.
int ChessEngine::EvalKing(int side, int square, PawnStructure& pawns) const {
  if (pieceMat_[side ^ 1] <= ENDGAME_MATERIAL) return kingEndgamePcSq[side == LIGHT ? square : Flip(square)];
  if (pawns.shelterSquare[side] != square) {
    pawns.shelter[side] = KingShelter(side, square);
    pawns.shelterSquare[side] = square;
  }
  return pawns.shelter[side] * pieceMat_[side ^ 1] / KING_SAFETY_FULL_MATERIAL;
}

// The table value plus the pawn shield on the wing the king stands on, or a
// penalty for every open file around a king still in the centre.
int ChessEngine::KingShelter(int side, int square) const {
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
  return r;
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
