#pragma once
// The compact content of one square in a Position: 0 for empty, otherwise the
// piece type signed by its side (+ white, - black), so the side of a piece is
// its sign and its type its magnitude.
#include <cstdint>

namespace chess {

using PieceCode = int8_t;

enum PieceType : int8_t {
  kNoPiece = 0,
  kPawn = 1,
  kKnight = 2,
  kBishop = 3,
  kRook = 4,
  kQueen = 5,
  kKing = 6,
};

constexpr int kWhite = +1;
constexpr int kBlack = -1;

constexpr PieceCode MakePiece(PieceType type, int side) {
  return static_cast<PieceCode>(side * static_cast<int>(type));
}
constexpr PieceType TypeOf(PieceCode piece) {
  return static_cast<PieceType>(piece < 0 ? -piece : piece);
}
// +1, -1, or 0 for an empty square.
constexpr int SideOf(PieceCode piece) { return (piece > 0) - (piece < 0); }

// Upper-case letter of a type ("KQRBNP"); '\0' for kNoPiece.
char TypeLetter(PieceType type);
// The type of an upper- or lower-case letter; kNoPiece for any other character.
PieceType TypeFromLetter(char letter);
// FEN letter: upper case for white, lower case for black.
char FenLetter(PieceCode piece);
// The piece of a FEN letter; 0 for a character that names none.
PieceCode PieceFromFenLetter(char letter);

}  // namespace chess
