#include "chess/position.h"

#include <cstdlib>

#include "chess/attack_tables.h"
#include "chess/square.h"

namespace chess {

namespace {

constexpr int kE1 = 4, kA1 = 0, kH1 = 7;
constexpr int kE8 = 60, kA8 = 56, kH8 = 63;

constexpr PieceType kBackRank[8] = {kRook, kKnight, kBishop, kQueen, kKing, kBishop, kKnight, kRook};

bool SliderAttacks(const std::array<attack_tables::Ray, attack_tables::kRayCount>& rays, int first, int last,
                   const Position& pos, PieceCode slider, PieceCode queen) {
  for (int d = first; d < last; ++d) {
    const auto& ray = rays[d];
    for (int i = 0; i < ray.count; ++i) {
      const PieceCode piece = pos.At(ray.squares[i]);
      if (piece == 0) continue;
      if (piece == slider || piece == queen) return true;
      break;
    }
  }
  return false;
}

}  // namespace

CastlingRook CastlingRookFor(int king_target) {
  switch (king_target) {
    case 2: return {0, 3};
    case 6: return {7, 5};
    case 58: return {56, 59};
    case 62: return {63, 61};
    default: return {};
  }
}

Position Position::Start() {
  Position pos;
  for (int file = 0; file < 8; ++file) {
    pos.Put(square::At(file, 0), MakePiece(kBackRank[file], kWhite));
    pos.Put(square::At(file, 1), MakePiece(kPawn, kWhite));
    pos.Put(square::At(file, 6), MakePiece(kPawn, kBlack));
    pos.Put(square::At(file, 7), MakePiece(kBackRank[file], kBlack));
  }
  pos.castling = {true, true, true, true};
  return pos;
}

void Position::Put(int sq, PieceCode piece) {
  const bool touches_king = TypeOf(board_[sq]) == kKing || TypeOf(piece) == kKing;
  board_[sq] = piece;
  if (touches_king) RescanKings();
}

void Position::RescanKings() {
  king_squares_ = {-1, -1};
  for (int sq = 0; sq < 64; ++sq) {
    if (TypeOf(board_[sq]) == kKing) king_squares_[SideIndex(SideOf(board_[sq]))] = static_cast<int8_t>(sq);
  }
}

bool Position::IsAttacked(int sq, int by_side) const {
  using namespace attack_tables;
  const int file = square::File(sq);
  const PieceCode pawn = MakePiece(kPawn, by_side);
  // A white pawn attacks from the rank below, a black one from the rank above.
  const int behind = by_side == kWhite ? -8 : 8;
  const int left = sq + behind - 1;
  const int right = sq + behind + 1;
  if (file > 0 && square::IsValid(left) && board_[left] == pawn) return true;
  if (file < 7 && square::IsValid(right) && board_[right] == pawn) return true;

  const PieceCode knight = MakePiece(kKnight, by_side);
  const auto& knights = kKnightTargets[sq];
  for (int i = 0; i < knights.count; ++i) {
    if (board_[knights.squares[i]] == knight) return true;
  }
  const PieceCode king = MakePiece(kKing, by_side);
  const auto& kings = kKingTargets[sq];
  for (int i = 0; i < kings.count; ++i) {
    if (board_[kings.squares[i]] == king) return true;
  }
  const PieceCode queen = MakePiece(kQueen, by_side);
  return SliderAttacks(kRays[sq], 0, kFirstDiagonalRay, *this, MakePiece(kRook, by_side), queen) ||
         SliderAttacks(kRays[sq], kFirstDiagonalRay, kRayCount, *this, MakePiece(kBishop, by_side), queen);
}

bool Position::InCheck(int side) const {
  const int king = KingSquare(side);
  return king >= 0 && IsAttacked(king, -side);
}

bool Position::IsEnPassantCapture(int from, int to) const {
  if (to != enpassant_square || enpassant_square < 0) return false;
  const PieceCode mover = board_[from];
  if (TypeOf(mover) != kPawn || square::File(from) == square::File(to) || board_[to] != 0) return false;
  // A set-up position may name the square on the mover's own side of the board; only the
  // square a pawn of the mover's side can capture onto counts.
  const int capture_rank = SideOf(mover) == kWhite ? 5 : 2;
  if (square::Rank(to) != capture_rank) return false;
  return board_[EnPassantHost(to)] == MakePiece(kPawn, -SideOf(mover));
}

Position::Undo Position::Make(const Move& move) {
  const int from = move.from;
  const int to = move.to;
  const PieceCode piece = board_[from];
  const int side = SideOf(piece);
  Undo undo{piece, board_[to], static_cast<int8_t>(to), castling, enpassant_square, halfmove, fullmove, king_squares_};

  if (IsEnPassantCapture(from, to)) {
    undo.captured_square = static_cast<int8_t>(EnPassantHost(to));
    undo.captured = board_[undo.captured_square];
    board_[undo.captured_square] = 0;
  }
  board_[to] = move.promotion != '\0' ? MakePiece(TypeFromLetter(move.promotion), side) : piece;
  board_[from] = 0;
  if (move.code == kCastling) MoveCastlingRook(to, false);

  UpdateCastlingRights(from, to);
  const bool pawn_move = TypeOf(piece) == kPawn;
  enpassant_square = pawn_move && std::abs(to - from) == 16 ? (from + to) / 2 : -1;
  halfmove = (pawn_move || undo.captured != 0) ? 0 : halfmove + 1;
  if (side == kBlack) ++fullmove;
  active_side = -active_side;
  if (TypeOf(piece) == kKing || TypeOf(undo.captured) == kKing) RescanKings();
  return undo;
}

void Position::TakeBack(const Move& move, const Undo& undo) {
  if (move.code == kCastling) MoveCastlingRook(move.to, true);
  board_[move.to] = 0;
  board_[move.from] = undo.moved;
  board_[undo.captured_square] = undo.captured;
  castling = undo.castling;
  enpassant_square = undo.enpassant_square;
  halfmove = undo.halfmove;
  fullmove = undo.fullmove;
  king_squares_ = undo.king_squares;
  active_side = -active_side;
}

void Position::MoveCastlingRook(int king_target, bool back) {
  const CastlingRook rook = CastlingRookFor(king_target);
  if (rook.from < 0) return;
  const int origin = back ? rook.to : rook.from;
  const int target = back ? rook.from : rook.to;
  board_[target] = board_[origin];
  board_[origin] = 0;
}

// Rights go by squares: anything leaving the king's home square, or leaving or
// arriving on a rook's home square, ends the castling that needs it.
void Position::UpdateCastlingRights(int from, int to) {
  if (from == kE1) castling.white_kingside = castling.white_queenside = false;
  if (from == kE8) castling.black_kingside = castling.black_queenside = false;
  if (from == kA1 || to == kA1) castling.white_queenside = false;
  if (from == kH1 || to == kH1) castling.white_kingside = false;
  if (from == kA8 || to == kA8) castling.black_queenside = false;
  if (from == kH8 || to == kH8) castling.black_kingside = false;
}

}  // namespace chess
