#pragma once
// The squares a piece can go to by its movement rules alone, as sets: whether a
// move leaves its own king attacked is not looked at.
#include "chess/attack_bitboards.h"
#include "chess/bitboard.h"
#include "chess/position.h"
#include "chess/sliding_attacks.h"
#include "chess/square.h"

namespace chess {

// The first three are inline: the move generation calls them for every piece
// of every position it visits.

// Straight steps of the pawn on `from` of `side`: one square forward onto an
// empty square, two from its start rank over an empty square.
inline Bitboard PawnPushes(const Position& pos, int from, int side) {
  const int forward = side == kWhite ? 8 : -8;
  const int one = from + forward;
  const Bitboard empty = ~pos.Occupied();
  if (!square::IsValid(one) || !Contains(empty, one)) return 0;
  const int start_rank = side == kWhite ? 1 : 6;
  const int two = one + forward;
  if (square::Rank(from) == start_rank && Contains(empty, two)) return Bit(one) | Bit(two);
  return Bit(one);
}

// The squares the piece of `type` and `side` on `from` attacks and may move to:
// empty or enemy squares. A pawn gives its diagonal captures of enemy pieces
// only; the king its steps only.
inline Bitboard PieceReach(const Position& pos, PieceType type, int from, int side) {
  using namespace attack_bitboards;
  const Bitboard occupied = pos.Occupied();
  const Bitboard not_own = ~pos.Pieces(side);
  switch (type) {
    case kPawn: return kPawnAttacks[side == kWhite ? 0 : 1][from] & pos.Pieces(-side);
    case kKnight: return kKnightAttacks[from] & not_own;
    case kBishop: return sliding::BishopAttacks(from, occupied) & not_own;
    case kRook: return sliding::RookAttacks(from, occupied) & not_own;
    case kQueen: return sliding::QueenAttacks(from, occupied) & not_own;
    case kKing: return kKingAttacks[from] & not_own;
    case kNoPiece: break;
  }
  return 0;
}

// The en-passant square when the pawn on `from` may capture onto it, else -1.
inline int EnPassantTarget(const Position& pos, int from) {
  const int ep = pos.enpassant_square;
  if (!square::IsValid(ep)) return -1;
  const int side_index = pos.At(from) > 0 ? 0 : 1;
  if (!Contains(attack_bitboards::kPawnAttacks[side_index][from], ep)) return -1;
  return pos.IsEnPassantCapture(from, ep) ? ep : -1;
}

// The king targets two files away that the rights, the pieces at home, the empty
// squares between and the unattacked squares the king crosses allow.
Bitboard CastlingTargets(const Position& pos, int from, int side);

// Every target of the piece on `from` by its movement rules, castling included.
Bitboard PseudoTargets(const Position& pos, int from);

}  // namespace chess
