// Pseudo-legal move generation into the current ply's stretch of the shared move
// list. The order of generation matters: the sort that follows is not stable, so
// among equal scores it decides which move is searched first.
#include "engine/board_tables.h"
#include "engine/chess_engine.h"
#include "engine/engine_bitboards.h"
#include "engine/engine_failure.h"

namespace Orlek::Chess::Engine {

using Bitboards::Bit;
using Bitboards::Bitboard;
using Tables::File;

namespace {
constexpr int kPromotionScore = 1'000'000;
constexpr int kCaptureScore = 1'000'000;
}  // namespace

void ChessEngine::GeneratePlyMoves() { GeneratePly(false); }

void ChessEngine::GeneratePlyCaptureMoves() { GeneratePly(true); }

// The capture search's pass adds only captures, and of the pawn steps only those
// that promote; it offers no castling. Pieces are visited in ascending square
// order, and each piece's targets in the order of its frame steps, near to far.
void ChessEngine::GeneratePly(bool capturesOnly) {
  moveIndexList_[ply_ + 1] = moveIndexList_[ply_];
  for (Bitboard own = capturesOnly ? PiecesThatMayCapture() : occupied_[side_]; own; own &= own - 1) {
    const int square = Bitboards::Lowest(own);
    switch (piece_[square]) {
      case PAWN: GeneratePawnMoves(square, capturesOnly); break;
      case KNIGHT: GenerateStepperMoves(square, Bitboards::knightTargets[square], capturesOnly); break;
      case KING: GenerateStepperMoves(square, Bitboards::kingTargets[square], capturesOnly); break;
      default: GenerateSliderMoves(square, capturesOnly); break;
    }
  }
  if (!capturesOnly) GenerateCastling();
  GenerateEnPassant();
}

// For the capture search: the pieces of the side to move that have an opponent's
// piece on one of their lines or steps, and the pawns about to promote. The rest
// would add nothing, so the pass skips them.
Bitboard ChessEngine::PiecesThatMayCapture() const {
  const Bitboard prey = occupied_[xside_];
  Bitboard may = 0;
  for (Bitboard set = pieces_[side_][PAWN]; set; set &= set - 1) {
    const int s = Bitboards::Lowest(set);
    if (Bitboards::pawnTargets[side_][s] & prey) may |= Bit(s);
  }
  may |= pieces_[side_][PAWN] & Bitboards::kPromotingRow[side_];
  for (Bitboard set = pieces_[side_][KNIGHT]; set; set &= set - 1) {
    if (Bitboards::knightTargets[Bitboards::Lowest(set)] & prey) may |= set & -set;
  }
  for (Bitboard set = pieces_[side_][KING]; set; set &= set - 1) {
    if (Bitboards::kingTargets[Bitboards::Lowest(set)] & prey) may |= set & -set;
  }
  for (Bitboard set = pieces_[side_][BISHOP] | pieces_[side_][QUEEN]; set; set &= set - 1) {
    if (Bitboards::diagonalLines[Bitboards::Lowest(set)] & prey) may |= set & -set;
  }
  for (Bitboard set = pieces_[side_][ROOK] | pieces_[side_][QUEEN]; set; set &= set - 1) {
    if (Bitboards::straightLines[Bitboards::Lowest(set)] & prey) may |= set & -set;
  }
  return may;
}

// The capture search keeps only the pawn steps that promote.
void ChessEngine::GeneratePawnMoves(int s, bool capturesOnly) {
  const int forward = side_ == LIGHT ? -8 : 8;
  const int captureLeft = side_ == LIGHT ? -9 : 7;   // towards file a
  const int captureRight = side_ == LIGHT ? -7 : 9;  // towards file h
  if (File(s) != 0 && color_[s + captureLeft] == xside_)
    AddPlyMove(s, s + captureLeft, Move::CAPTURE | Move::PAWN_MOVE);
  if (File(s) != 7 && color_[s + captureRight] == xside_)
    AddPlyMove(s, s + captureRight, Move::CAPTURE | Move::PAWN_MOVE);
  if (color_[s + forward] != EMPTY) return;
  const bool onStartRank = side_ == LIGHT ? s >= 48 : s <= 15;
  const bool stepPromotes = side_ == LIGHT ? s <= 15 : s >= 48;
  if (capturesOnly) {
    if (stepPromotes) AddPlyMove(s, s + forward, Move::PAWN_MOVE);
    return;
  }
  AddPlyMove(s, s + forward, Move::PAWN_MOVE);
  if (onStartRank && color_[s + 2 * forward] == EMPTY) {
    AddPlyMove(s, s + 2 * forward, Move::PAWN_MOVE | Move::DOUBLE_STEP);
  }
}

// A knight's and a king's frame steps, taken in table order, reach their targets
// in ascending square order, so the set of targets is walked upwards.
void ChessEngine::GenerateStepperMoves(int s, Bitboard targets, bool capturesOnly) {
  targets &= capturesOnly ? occupied_[xside_] : ~occupied_[side_];
  for (; targets; targets &= targets - 1) {
    const int target = Bitboards::Lowest(targets);
    AddPlyMove(s, target, color_[target] == EMPTY ? 0 : Move::CAPTURE);
  }
}

// Direction by direction in the kind's order; along each, the empty squares near
// to far and then the piece in the way, when it is the opponent's.
void ChessEngine::GenerateSliderMoves(int s, bool capturesOnly) {
  const Bitboards::SliderDirections& dirs = Bitboards::sliderDirections[piece_[s]];
  const Bitboard occupied = Occupied();
  for (int i = 0; i < dirs.count; ++i) {
    const int direction = dirs.direction[i];
    const Bitboards::RayWalk walk = Bitboards::WalkRay(direction, s, occupied);
    if (!capturesOnly) {
      Bitboard empty = walk.empty;
      if (direction < Bitboards::kFirstRisingDirection) {
        for (; empty; empty &= ~Bit(Bitboards::Highest(empty))) AddPlyMove(s, Bitboards::Highest(empty), 0);
      } else {
        for (; empty; empty &= empty - 1) AddPlyMove(s, Bitboards::Lowest(empty), 0);
      }
    }
    if (walk.blocker >= 0 && color_[walk.blocker] == xside_) AddPlyMove(s, walk.blocker, Move::CAPTURE);
  }
}

// Offered from the rights with the king and the rook on their home squares;
// Make tests the squares between and the attacks.
void ChessEngine::GenerateCastling() {
  auto stands = [this](int square, int kind) { return color_[square] == side_ && piece_[square] == kind; };
  if (side_ == LIGHT) {
    if (!stands(E1, KING)) return;
    if ((castle_ & 1) && stands(H1, ROOK)) AddPlyMove(E1, G1, Move::CASTLE);
    if ((castle_ & 2) && stands(A1, ROOK)) AddPlyMove(E1, C1, Move::CASTLE);
  } else {
    if (!stands(E8, KING)) return;
    if ((castle_ & 4) && stands(H8, ROOK)) AddPlyMove(E8, G8, Move::CASTLE);
    if ((castle_ & 8) && stands(A8, ROOK)) AddPlyMove(E8, C8, Move::CASTLE);
  }
}

// Only onto an empty en-passant square on the rank the side to move captures
// onto (6 for light, 3 for dark) with the opponent's pawn behind it, so taking
// the capture back restores what was there.
void ChessEngine::GenerateEnPassant() {
  if (ep_ == -1 || Tables::Row(ep_) != (side_ == LIGHT ? 2 : 5)) return;
  const int behind = side_ == LIGHT ? ep_ + 8 : ep_ - 8;
  if (color_[ep_] != EMPTY || color_[behind] != xside_ || piece_[behind] != PAWN) return;
  const int bits = Move::CAPTURE | Move::EN_PASSANT | Move::PAWN_MOVE;
  auto ownPawn = [this](int square) { return color_[square] == side_ && piece_[square] == PAWN; };
  const int fromLeft = side_ == LIGHT ? ep_ + 7 : ep_ - 9;   // capturing pawn on the file towards a
  const int fromRight = side_ == LIGHT ? ep_ + 9 : ep_ - 7;  // and towards h
  if (File(ep_) != 0 && ownPawn(fromLeft)) AddPlyMove(fromLeft, ep_, bits);
  if (File(ep_) != 7 && ownPawn(fromRight)) AddPlyMove(fromRight, ep_, bits);
}

void ChessEngine::AddPlyMove(int from, int to, int bits) {
  if (bits & Move::PAWN_MOVE) {
    const bool lastRank = side_ == LIGHT ? to < 8 : to > 55;
    if (lastRank) {
      AddPlyPromotionMove(from, to, bits);
      return;
    }
  }
  const int score = color_[to] == EMPTY ? heuristicHistory_[from * 64 + to]
                                        : kCaptureScore + 10 * piece_[to] - piece_[from];
  AppendMove(Move{static_cast<uint8_t>(from), static_cast<uint8_t>(to), 0, static_cast<uint8_t>(bits)},
             score);
}

void ChessEngine::AddPlyPromotionMove(int from, int to, int bits) {
  for (int kind = KNIGHT; kind <= QUEEN; ++kind) {
    AppendMove(Move{static_cast<uint8_t>(from), static_cast<uint8_t>(to), static_cast<uint8_t>(kind),
                    static_cast<uint8_t>(bits | Move::PROMOTION)},
               kPromotionScore + 10 * kind);
  }
}

void ChessEngine::AppendMove(Move move, int score) {
  int& end = moveIndexList_[ply_ + 1];
  if (end >= moveCapacity_) throw EngineFailure("move list full");
  moveList_[static_cast<size_t>(end)] = ValuedMove{move, score};
  ++end;
}

}  // namespace Orlek::Chess::Engine
