// Making and taking back moves on the engine's board.
#include <utility>

#include "engine/board_tables.h"
#include "engine/chess_engine.h"
#include "engine/engine_failure.h"

namespace Orlek::Chess::Engine {

bool ChessEngine::Make(Move move) {
  if (move.bits & Move::CASTLE) {
    if (InCheck(side_) || !CastlingPathIsSafe(move.to)) return false;
  }
  if (ply_ >= plyCapacity_) throw EngineFailure("line deeper than the engine's ply capacity");
  if (move.bits & Move::CASTLE) MoveRookForCastling(move.to, false);

  history_[static_cast<size_t>(ply_)] = HistoryMove{move, piece_[move.to], castle_, ep_, fifty_};
  ++ply_;
  castle_ &= Tables::castleMask[move.from] & Tables::castleMask[move.to];
  const int behind = side_ == LIGHT ? move.to + 8 : move.to - 8;
  ep_ = (move.bits & Move::DOUBLE_STEP) ? behind : -1;
  fifty_ = (move.bits & (Move::CAPTURE | Move::PAWN_MOVE)) ? 0 : fifty_ + 1;

  color_[move.to] = side_;
  piece_[move.to] = (move.bits & Move::PROMOTION) ? move.promote : piece_[move.from];
  color_[move.from] = EMPTY;
  piece_[move.from] = EMPTY;
  if (move.bits & Move::EN_PASSANT) {
    color_[behind] = EMPTY;
    piece_[behind] = EMPTY;
  }

  std::swap(side_, xside_);
  if (InCheck(xside_)) {
    TakeBack();
    return false;
  }
  return true;
}

void ChessEngine::TakeBack() {
  std::swap(side_, xside_);
  --ply_;
  const HistoryMove& record = history_[static_cast<size_t>(ply_)];
  const Move move = record.move;
  castle_ = record.castle;
  ep_ = record.ep;
  fifty_ = record.fifty;

  color_[move.from] = side_;
  piece_[move.from] = (move.bits & Move::PROMOTION) ? PAWN : piece_[move.to];
  if (record.capture == EMPTY) {
    color_[move.to] = EMPTY;
    piece_[move.to] = EMPTY;
  } else {
    color_[move.to] = xside_;
    piece_[move.to] = record.capture;
  }
  if (move.bits & Move::CASTLE) MoveRookForCastling(move.to, true);
  if (move.bits & Move::EN_PASSANT) {
    const int behind = side_ == LIGHT ? move.to + 8 : move.to - 8;
    color_[behind] = xside_;
    piece_[behind] = PAWN;
  }
}

// The king may not pass or land on an attacked square; b1 and b8 must be empty
// for the long castling but may be attacked.
bool ChessEngine::CastlingPathIsSafe(int target) const {
  auto empty = [this](int square) { return color_[square] == EMPTY; };
  auto safe = [this](int square) { return !Attacks(square, xside_); };
  switch (target) {
    case G1: return empty(F1) && empty(G1) && safe(F1) && safe(G1);
    case C1: return empty(B1) && empty(C1) && empty(D1) && safe(C1) && safe(D1);
    case G8: return empty(F8) && empty(G8) && safe(F8) && safe(G8);
    case C8: return empty(B8) && empty(C8) && empty(D8) && safe(C8) && safe(D8);
    default: return false;
  }
}

void ChessEngine::MoveRookForCastling(int kingTarget, bool undo) {
  int from = -1;
  int to = -1;
  switch (kingTarget) {
    case G1:
      from = H1;
      to = F1;
      break;
    case C1:
      from = A1;
      to = D1;
      break;
    case G8:
      from = H8;
      to = F8;
      break;
    case C8:
      from = A8;
      to = D8;
      break;
    default: return;
  }
  if (undo) std::swap(from, to);
  color_[to] = color_[from];
  piece_[to] = piece_[from];
  color_[from] = EMPTY;
  piece_[from] = EMPTY;
}

}  // namespace Orlek::Chess::Engine
