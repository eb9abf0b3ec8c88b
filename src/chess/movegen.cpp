#include "chess/movegen.h"

#include "chess/king_guard.h"
#include "chess/ordered_moves.h"
#include "chess/piece_targets.h"

namespace chess {

namespace {

bool IsSide(int side) { return side == kWhite || side == kBlack; }

// The king's steps onto unattacked squares, and castling when not in check.
Bitboard LegalKingTargets(const Position& pos, const KingGuard& guard) {
  Bitboard steps = PieceReach(pos, kKing, guard.king, guard.side);
  Bitboard safe = 0;
  while (steps != 0) {
    const int to = PopLowest(steps);
    if (KingMayStepTo(pos, guard, to)) safe |= Bit(to);
  }
  // Castling tests the squares the king crosses itself; it needs no check of its own.
  if (guard.checkers == 0) safe |= CastlingTargets(pos, guard.king, guard.side);
  return safe;
}

Bitboard LegalPawnTargets(const Position& pos, const KingGuard& guard, int from) {
  Bitboard targets = guard.Allow(from, PawnPushes(pos, from, guard.side) | PieceReach(pos, kPawn, from, guard.side));
  const int ep = EnPassantTarget(pos, from);
  if (ep >= 0 && EnPassantKeepsKingSafe(pos, guard, from, ep)) targets |= Bit(ep);
  return targets;
}

// The targets of the piece on `from` that leave its side's only king unattacked.
Bitboard LegalTargets(const Position& pos, const KingGuard& guard, int from) {
  if (from == guard.king) return LegalKingTargets(pos, guard);
  if (guard.answers == 0) return 0;
  const PieceType type = TypeOf(pos.At(from));
  if (type == kPawn) return LegalPawnTargets(pos, guard, from);
  return guard.Allow(from, PieceReach(pos, type, from, guard.side));
}

// A side with one king: the guard settles legality from the movement rules.
// Visits the legal targets of each piece of the side in square order; stops
// when the visitor returns false.
template <typename Visit>
void VisitGuarded(const Position& pos, int side, Visit visit) {
  const KingGuard guard = GuardKing(pos, side);
  Bitboard pieces = pos.Pieces(side);
  while (pieces != 0) {
    const int from = PopLowest(pieces);
    if (!visit(from, LegalTargets(pos, guard, from))) return;
  }
}

void GenerateGuarded(const Position& pos, int side, MoveList& out) {
  VisitGuarded(pos, side, [&](int from, Bitboard targets) {
    AddPieceMoves(pos, from, targets, true, out);
    return true;
  });
}

// A side with no king or several: each move is tried on the board.
void GenerateTried(const Position& pos, int side, MoveList& out) {
  Position scratch = pos;
  Bitboard pieces = pos.Pieces(side);
  while (pieces != 0) {
    const int from = PopLowest(pieces);
    MoveList targets;
    AddPieceMoves(pos, from, PseudoTargets(pos, from), true, targets);
    for (const Move& move : targets) {
      if (KeepsKingSafe(scratch, move)) out.Add(move);
    }
  }
}

bool HasOneKing(const Position& pos, int side) {
  const Bitboard kings = pos.Pieces(kKing, side);
  return kings != 0 && !MoreThanOne(kings);
}

void GenerateFor(const Position& pos, int side, MoveList& out) {
  if (!IsSide(side)) return;
  if (HasOneKing(pos, side)) GenerateGuarded(pos, side, out);
  else GenerateTried(pos, side, out);
}

}  // namespace

void GeneratePieceTargets(const Position& pos, int from, MoveList& out) {
  AddPieceMoves(pos, from, PseudoTargets(pos, from), false, out);
}

bool KeepsKingSafe(Position& pos, const Move& move) {
  const int side = SideOf(pos.At(move.from));
  const Position::Undo undo = pos.Make(move);
  const bool safe = !pos.InCheck(side);
  pos.TakeBack(move, undo);
  return safe;
}

void GenerateLegalMoves(const Position& pos, MoveList& out) { GenerateFor(pos, pos.active_side, out); }

size_t CountLegalMoves(const Position& pos) {
  const int side = pos.active_side;
  if (IsSide(side) && HasOneKing(pos, side)) {
    size_t count = 0;
    VisitGuarded(pos, side, [&](int from, Bitboard targets) {
      count += static_cast<size_t>(CountPieceMoves(pos, from, targets));
      return true;
    });
    return count;
  }
  MoveList moves;
  GenerateFor(pos, side, moves);
  return moves.size();
}

bool HasLegalMove(const Position& pos, int side) {
  if (IsSide(side) && HasOneKing(pos, side)) {
    bool found = false;
    VisitGuarded(pos, side, [&](int, Bitboard targets) {
      found = targets != 0;
      return !found;
    });
    return found;
  }
  MoveList moves;
  GenerateFor(pos, side, moves);
  return !moves.empty();
}

}  // namespace chess
