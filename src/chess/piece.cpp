/*
 * Translates between signed piece codes and letters; the FEN pair builds on the type pair and
 * carries the side as letter case.
 */
#include "chess/piece.h"

namespace chess {

char TypeLetter(PieceType type) {
  switch (type) {
    case kPawn: return 'P';
    case kKnight: return 'N';
    case kBishop: return 'B';
    case kRook: return 'R';
    case kQueen: return 'Q';
    case kKing: return 'K';
    case kNoPiece: break;
  }
  return '\0';
}

PieceType TypeFromLetter(char letter) {
  switch (letter) {
    case 'P': case 'p': return kPawn;
    case 'N': case 'n': return kKnight;
    case 'B': case 'b': return kBishop;
    case 'R': case 'r': return kRook;
    case 'Q': case 'q': return kQueen;
    case 'K': case 'k': return kKing;
    default: return kNoPiece;
  }
}

char FenLetter(PieceCode piece) {
  const char upper = TypeLetter(TypeOf(piece));
  // A negative code always has a type, so the '\0' of an empty square is never shifted: -5 gives
  // 'Q', then 'q'.
  if (piece < 0) return static_cast<char>(upper - 'A' + 'a');
  return upper;
}

PieceCode PieceFromFenLetter(char letter) {
  const PieceType type = TypeFromLetter(letter);
  if (type == kNoPiece) return 0;
  // Lower-case letters follow the upper-case ones in ASCII.
  return MakePiece(type, letter >= 'a' ? kBlack : kWhite);
}

}  // namespace chess
