// Making and taking back moves on the engine's board.
#include <utility>

#include "engine/board_tables.h"
#include "engine/chess_engine.h"
#include "engine/engine_bitboards.h"
#include "engine/engine_failure.h"

namespace Orlek::Chess::Engine {

using Bitboards::Bit;

// Clears the square in the sets and the arrays together, which must agree. The sets go first,
// since the piece's kind is still read from piece_.
void ChessEngine::EmptySquare(int square) {
  const int color = color_[square];
  if (color == EMPTY) return;
  occupied_[color] &= ~Bit(square);
  pieces_[color][piece_[square]] &= ~Bit(square);
  color_[square] = EMPTY;
  piece_[square] = EMPTY;
}

// Whatever stood on the square is removed first, so an ordinary capture needs no step of its own
// and no set keeps the old piece.
void ChessEngine::PutPiece(int square, int color, int kind) {
  EmptySquare(square);
  if (kind < PAWN || kind > KING) return;  // a move made from an empty square
  color_[square] = color;
  piece_[square] = kind;
  occupied_[color] |= Bit(square);
  pieces_[color][kind] |= Bit(square);
}

// Needed after color_ and piece_ are assigned directly, as LoadFields does, bypassing PutPiece and
// EmptySquare.
void ChessEngine::RebuildSquareSets() {
  for (int side : {LIGHT, DARK}) {
    occupied_[side] = 0;
    for (uint64_t& set : pieces_[side]) set = 0;
  }
  for (int square = 0; square < SQUARE_NO; ++square) {
    if (color_[square] == EMPTY) continue;
    occupied_[color_[square]] |= Bit(square);
    pieces_[color_[square]][piece_[square]] |= Bit(square);
  }
}

// Returns false with the position as it was when the move is refused; after true, TakeBack undoes
// it. The throw comes before the first change, so it leaves the board as it was too.
bool ChessEngine::Make(Move move) {
  if (move.bits & Move::CASTLE) {
    if (InCheck(side_) || !CastlingPathIsSafe(move.to)) return false;
  }
  if (ply_ >= plyCapacity_) throw EngineFailure("line deeper than the engine's ply capacity");
  if (move.bits & Move::CASTLE) MoveRookForCastling(move.to, false);

  // Recorded before PutPiece overwrites the target. An en-passant capture stores EMPTY, as the
  // pawn taken stands elsewhere; TakeBack restores it by the move's flag.
  history_[static_cast<size_t>(ply_)] = HistoryMove{move, piece_[move.to], castle_, ep_, fifty_};
  ++ply_;
  castle_ &= Tables::castleMask[move.from] & Tables::castleMask[move.to];
  // A light pawn going from e2 to e4 lands on 36 and gives 44, e3. For a light en-passant capture
  // on d6, 19, it gives 27, d5, where the captured pawn stands.
  const int behind = side_ == LIGHT ? move.to + 8 : move.to - 8;
  ep_ = (move.bits & Move::DOUBLE_STEP) ? behind : -1;
  fifty_ = (move.bits & (Move::CAPTURE | Move::PAWN_MOVE)) ? 0 : fifty_ + 1;

  PutPiece(move.to, side_, (move.bits & Move::PROMOTION) ? move.promote : piece_[move.from]);
  EmptySquare(move.from);
  if (move.bits & Move::EN_PASSANT) EmptySquare(behind);

  std::swap(side_, xside_);
  // After the swap xside_ is the side that moved, whose king must not be left attacked.
  if (InCheck(xside_)) {
    TakeBack();
    return false;
  }
  return true;
}

// Swapping the sides first makes side_ the mover again, as the steps below assume. Needs a move to
// undo, so ply_ must be above 0.
void ChessEngine::TakeBack() {
  std::swap(side_, xside_);
  --ply_;
  const HistoryMove& record = history_[static_cast<size_t>(ply_)];
  const Move move = record.move;
  castle_ = record.castle;
  ep_ = record.ep;
  fifty_ = record.fifty;

  PutPiece(move.from, side_, (move.bits & Move::PROMOTION) ? PAWN : piece_[move.to]);
  if (record.capture == EMPTY) {
    EmptySquare(move.to);
  } else {
    PutPiece(move.to, xside_, record.capture);
  }
  if (move.bits & Move::CASTLE) MoveRookForCastling(move.to, true);
  if (move.bits & Move::EN_PASSANT) PutPiece(side_ == LIGHT ? move.to + 8 : move.to - 8, xside_, PAWN);
}

// The king may not pass or land on an attacked square; b1 and b8 must be empty
// for the long castling but may be attacked.
bool ChessEngine::CastlingPathIsSafe(int target) const {
  // The king's starting square is not looked at here; Make tests it with InCheck beforehand.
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
  // For G1 the undo moves the rook from F1 back to H1.
  if (undo) std::swap(from, to);
  if (color_[from] == EMPTY) {
    EmptySquare(to);
    return;
  }
  PutPiece(to, color_[from], piece_[from]);
  EmptySquare(from);
}

}  // namespace Orlek::Chess::Engine
