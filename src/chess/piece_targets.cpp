/*
 * Joins the parts of a piece's movement into one set: PseudoTargets starts from PieceReach, then
 * adds pushes and en passant for a pawn or castling for a king. Castling compares fixed square
 * tables with the rights, the pieces and the enemy attacks. Its targets are therefore already
 * tested for attacks on the king's path, unlike the others.
 */
#include "chess/piece_targets.h"

namespace chess {

namespace {

struct CastlingPath {
  int king_from;
  int king_to;
  int rook_from;
  // Squares between king and rook, which must be empty.
  Bitboard between;
  // The king's square, the square it passes and its target: none may be attacked.
  int crossed[3];
};

constexpr CastlingPath kWhiteShort = {4, 6, 7, Bit(5) | Bit(6), {4, 5, 6}};
// Square 1 must be empty for the rook to pass but may be attacked, so it is in `between` and not
// in `crossed`.
constexpr CastlingPath kWhiteLong = {4, 2, 0, Bit(3) | Bit(2) | Bit(1), {4, 3, 2}};
constexpr CastlingPath kBlackShort = {60, 62, 63, Bit(61) | Bit(62), {60, 61, 62}};
constexpr CastlingPath kBlackLong = {60, 58, 56, Bit(59) | Bit(58) | Bit(57), {60, 59, 58}};

bool CanCastle(const Position& pos, const CastlingPath& path, int side) {
  if (pos.At(path.king_from) != MakePiece(kKing, side)) return false;
  if (pos.At(path.rook_from) != MakePiece(kRook, side)) return false;
  if (pos.Occupied() & path.between) return false;
  for (int sq : path.crossed) {
    // The king still blocks lines here, but a slider hidden behind it on the rank attacks
    // king_from, which is tested as well.
    if (pos.IsAttacked(sq, -side)) return false;
  }
  return true;
}

}  // namespace

Bitboard CastlingTargets(const Position& pos, int from, int side) {
  const bool white = side == kWhite;
  const CastlingPath& short_path = white ? kWhiteShort : kBlackShort;
  const CastlingPath& long_path = white ? kWhiteLong : kBlackLong;
  // Both paths of a side start from the same king square, so one comparison serves both.
  if (from != short_path.king_from) return 0;
  const bool short_right = white ? pos.castling.white_kingside : pos.castling.black_kingside;
  const bool long_right = white ? pos.castling.white_queenside : pos.castling.black_queenside;
  Bitboard targets = 0;
  if (short_right && CanCastle(pos, short_path, side)) targets |= Bit(short_path.king_to);
  if (long_right && CanCastle(pos, long_path, side)) targets |= Bit(long_path.king_to);
  return targets;
}

Bitboard PseudoTargets(const Position& pos, int from) {
  const PieceCode piece = pos.At(from);
  const int side = SideOf(piece);
  const PieceType type = TypeOf(piece);
  Bitboard targets = PieceReach(pos, type, from, side);
  if (type == kPawn) {
    targets |= PawnPushes(pos, from, side);
    const int ep = EnPassantTarget(pos, from);
    if (ep >= 0) targets |= Bit(ep);
  }
  if (type == kKing) targets |= CastlingTargets(pos, from, side);
  return targets;
}

}  // namespace chess
