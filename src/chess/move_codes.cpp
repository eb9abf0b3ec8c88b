/*
 * Generates each piece's targets by the movement rules, optionally tests them for king safety, and
 * records one code per origin and target.
 */
#include "chess/move_codes.h"

#include "chess/movegen.h"

namespace chess {

MoveCodeTable ComputeMoveCodes(const Position& pos, bool king_safety_check) {
  MoveCodeTable table;
  Position scratch = pos;
  for (int from = 0; from < 64; ++from) {
    if (pos.At(from) == 0) continue;
    const int side = SideOf(pos.At(from));
    MoveList targets;
    GeneratePieceTargets(pos, from, targets);
    for (const Move& move : targets) {
      int code = move.code;
      if (king_safety_check && !KeepsKingSafe(scratch, move)) code = kKingExposed;
      // Moves differing only in promotion share this cell, so the last one written stays.
      table.codes[from][move.to] = static_cast<int8_t>(code);
      if (!IsLegalCode(code)) continue;
      if (side > 0) table.white_has_moves = true;
      else table.black_has_moves = true;
    }
  }
  return table;
}

}  // namespace chess
