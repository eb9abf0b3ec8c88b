/*
 * Finds the checks and pins around one king and tests king steps and en-passant captures against
 * them. GuardKing collects the facts once, and the other functions take its result together with
 * the same position, so a guard must be rebuilt after the board changes.
 */
#include "chess/king_guard.h"

#include "chess/attack_bitboards.h"
#include "chess/sliding_attacks.h"

namespace chess {

namespace {

using attack_bitboards::kLines;

// Enemy sliders that would attack the king were the pieces between them gone.
Bitboard Snipers(const Position& pos, int king, int enemy) {
  const Bitboard queens = pos.Pieces(kQueen, enemy);
  const Bitboard rook_likes = pos.Pieces(kRook, enemy) | queens;
  const Bitboard bishop_likes = pos.Pieces(kBishop, enemy) | queens;
  return (sliding::RookAttacks(king, 0) & rook_likes) | (sliding::BishopAttacks(king, 0) & bishop_likes);
}

Bitboard PinnedPieces(const Position& pos, int king, int side) {
  const Bitboard occupied = pos.Occupied();
  Bitboard snipers = Snipers(pos, king, -side);
  Bitboard pinned = 0;
  while (snipers != 0) {
    // Exactly one piece of either colour on the way makes a candidate; the mask by side then
    // discards an enemy piece.
    const Bitboard between = kLines.between[king][PopLowest(snipers)] & occupied;
    if (between != 0 && !MoreThanOne(between)) pinned |= between & pos.Pieces(side);
  }
  return pinned;
}

}  // namespace

KingGuard GuardKing(const Position& pos, int side) {
  KingGuard guard;
  guard.side = side;
  // Without a king this would be 64, past the end of the tables.
  guard.king = LowestSquare(pos.Pieces(kKing, side));
  guard.checkers = pos.AttackersOf(guard.king, pos.Occupied()) & pos.Pieces(-side);
  if (guard.checkers != 0) {
    // For an adjacent or knight check the between set is empty, leaving only the capture as an
    // answer.
    guard.answers = MoreThanOne(guard.checkers)
                        ? 0
                        : guard.checkers | kLines.between[guard.king][LowestSquare(guard.checkers)];
  }
  guard.pinned = PinnedPieces(pos, guard.king, side);
  return guard;
}

bool KingMayStepTo(const Position& pos, const KingGuard& guard, int to) {
  // With the king left on e4, a rook on e8 would seem not to reach e3.
  const Bitboard without_king = pos.Occupied() ^ Bit(guard.king);
  return (pos.AttackersOf(to, without_king) & pos.Pieces(-guard.side)) == 0;
}

bool EnPassantKeepsKingSafe(const Position& pos, const KingGuard& guard, int from, int to) {
  const int host = Position::EnPassantHost(to);
  const Bitboard occupied = (pos.Occupied() ^ Bit(from) ^ Bit(host)) | Bit(to);
  // `pos` still holds the captured pawn, so its square is masked out of the attackers.
  const Bitboard attackers = pos.AttackersOf(guard.king, occupied) & pos.Pieces(-guard.side) & ~Bit(host);
  return attackers == 0;
}

}  // namespace chess
