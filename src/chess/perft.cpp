/*
 * Counts the leaves of the legal move tree by making each move on a scratch position, recursing
 * and taking it back, so the caller's position stays unchanged.
 */
#include "chess/perft.h"

#include "chess/movegen.h"

namespace chess {

namespace {

uint64_t CountLeaves(Position& pos, int depth) {
  // The last ply is counted, not played. Depth must be at least 1 here, as the recursion ends only
  // at 1.
  if (depth == 1) return CountLegalMoves(pos);
  MoveList moves;
  GenerateLegalMoves(pos, moves);
  uint64_t nodes = 0;
  for (const Move& move : moves) {
    const Position::Undo undo = pos.Make(move);
    nodes += CountLeaves(pos, depth - 1);
    pos.TakeBack(move, undo);
  }
  return nodes;
}

}  // namespace

uint64_t Perft(const Position& pos, int depth) {
  if (depth <= 0) return 1;
  Position scratch = pos;
  return CountLeaves(scratch, depth);
}

std::vector<PerftDivideEntry> PerftDivide(const Position& pos, int depth) {
  std::vector<PerftDivideEntry> entries;
  if (depth <= 0) return entries;
  Position scratch = pos;
  MoveList moves;
  GenerateLegalMoves(scratch, moves);
  for (const Move& move : moves) {
    const Position::Undo undo = scratch.Make(move);
    // At depth 1 each entry gets 1.
    entries.push_back({CoordinateText(move), Perft(scratch, depth - 1)});
    scratch.TakeBack(move, undo);
  }
  return entries;
}

}  // namespace chess
