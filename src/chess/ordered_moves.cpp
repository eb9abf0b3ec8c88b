/*
 * Turns a set of target squares into Move records. AddPieceMoves picks a walk by piece type; the
 * walk visits candidate squares in a fixed order and emits those the set contains. The set decides
 * which moves exist and the walk only their order, so a square outside the piece's pattern yields
 * nothing. The board must still be the one before the move, since the mover's type and the
 * captures are read from it.
 */
#include "chess/ordered_moves.h"

#include "chess/attack_bitboards.h"
#include "chess/square.h"

namespace chess {

namespace {

using attack_tables::kFirstDiagonalRay;
using attack_tables::kRayCount;

constexpr char kPromotionLetters[4] = {'Q', 'R', 'B', 'N'};

Move MakeMove(int from, int to, MoveCode code) {
  return {static_cast<int8_t>(from), static_cast<int8_t>(to), '\0', code};
}

// Any piece on `to` makes the move a capture, whichever side it belongs to, so `targets` must
// already leave out the mover's own pieces.
void AddStep(const Position& pos, int from, int to, MoveList& out) {
  out.Add(MakeMove(from, to, pos.At(to) != 0 ? kCapture : kQuiet));
}

void AddListed(const Position& pos, int from, const attack_tables::SquareList& list, Bitboard targets,
               MoveList& out) {
  for (int i = 0; i < list.count; ++i) {
    if (Contains(targets, list.squares[i])) AddStep(pos, from, list.squares[i], out);
  }
}

// Rays 0, 2, 4 and 5 run towards higher squares, 1, 3, 6 and 7 towards lower.
constexpr bool RayRunsUp(int d) { return d == 0 || d == 2 || d == 4 || d == 5; }

void AddRays(const Position& pos, int from, int first, int last, Bitboard targets, MoveList& out) {
  for (int d = first; d < last; ++d) {
    // A set has no order of its own, so popping from the end nearest the piece restores the
    // outward one: up the file from 0 gives 8, 16, 24, down from 24 gives 16, 8, 0.
    Bitboard on_ray = targets & attack_bitboards::kRaySets[from][d];
    while (on_ray != 0) AddStep(pos, from, RayRunsUp(d) ? PopLowest(on_ray) : PopHighest(on_ray), out);
  }
}

void AddKingMoves(const Position& pos, int from, Bitboard targets, MoveList& out) {
  AddListed(pos, from, attack_tables::kKingTargets[from], targets, out);
  // Castling targets lie two files away, where no step reaches.
  for (int to : {from + 2, from - 2}) {
    // The validity test comes first because the sum can leave the board, as 63 + 2 = 65.
    if (square::IsValid(to) && Contains(targets, to)) out.Add(MakeMove(from, to, kCastling));
  }
}

void AddPawnMove(int from, int to, MoveCode code, bool expand_promotions, MoveList& out) {
  const int rank = square::Rank(to);
  // Either end rank will do without asking the side, since a pawn only moves forward and can never
  // reach the rank behind it.
  if (!expand_promotions || (rank != 0 && rank != 7)) {
    out.Add(MakeMove(from, to, code));
    return;
  }
  for (char letter : kPromotionLetters) {
    Move promotion = MakeMove(from, to, code);
    promotion.promotion = letter;
    out.Add(promotion);
  }
}

void AddPawnMoves(const Position& pos, int from, Bitboard targets, bool expand_promotions, MoveList& out) {
  const int forward = pos.At(from) > 0 ? 8 : -8;
  const int one = from + forward;
  const int file = square::File(from);
  // A white pawn on 12 gives 20, 28, 19, 21. The file tests stop a diagonal from wrapping round
  // the edge: from 8 on the a-file, one - 1 would be 15, on the h-file.
  const int order[4] = {one, one + forward, file > 0 ? one - 1 : -1, file < 7 ? one + 1 : -1};
  for (int i = 0; i < 4; ++i) {
    const int to = order[i];
    if (!square::IsValid(to) || !Contains(targets, to)) continue;
    // A diagonal step onto an empty square is the en-passant capture.
    AddPawnMove(from, to, i < 2 ? kQuiet : kCapture, expand_promotions, out);
  }
}

}  // namespace

void AddPieceMoves(const Position& pos, int from, Bitboard targets, bool expand_promotions, MoveList& out) {
  if (targets == 0) return;
  switch (TypeOf(pos.At(from))) {
    case kPawn: AddPawnMoves(pos, from, targets, expand_promotions, out); break;
    case kKnight: AddListed(pos, from, attack_tables::kKnightTargets[from], targets, out); break;
    case kBishop: AddRays(pos, from, kFirstDiagonalRay, kRayCount, targets, out); break;
    case kRook: AddRays(pos, from, 0, kFirstDiagonalRay, targets, out); break;
    case kQueen: AddRays(pos, from, 0, kRayCount, targets, out); break;
    case kKing: AddKingMoves(pos, from, targets, out); break;
    case kNoPiece: break;
  }
}

}  // namespace chess
