#include "chess/movegen.h"

#include "chess/attack_tables.h"
#include "chess/square.h"

namespace chess {

namespace {

using attack_tables::kRays;

constexpr char kPromotionLetters[4] = {'Q', 'R', 'B', 'N'};

void AddTarget(const Position& pos, int from, int to, int side, MoveList& out) {
  const PieceCode target = pos.At(to);
  if (target == 0) {
    out.Add({static_cast<int8_t>(from), static_cast<int8_t>(to), '\0', kQuiet});
  } else if (SideOf(target) != side) {
    out.Add({static_cast<int8_t>(from), static_cast<int8_t>(to), '\0', kCapture});
  }
}

void AddLeaps(const Position& pos, int from, int side, const attack_tables::SquareList& targets, MoveList& out) {
  for (int i = 0; i < targets.count; ++i) AddTarget(pos, from, targets.squares[i], side, out);
}

void AddSlides(const Position& pos, int from, int side, int first_ray, int last_ray, MoveList& out) {
  for (int d = first_ray; d < last_ray; ++d) {
    const auto& ray = kRays[from][d];
    for (int i = 0; i < ray.count; ++i) {
      const int to = ray.squares[i];
      AddTarget(pos, from, to, side, out);
      if (pos.At(to) != 0) break;
    }
  }
}

struct CastlingPath {
  int king_from;
  int king_to;
  int rook_from;
  // Squares between king and rook, which must be empty.
  int between[3];
  int between_count;
  // The king's square, the square it passes and its target: none may be attacked.
  int crossed[3];
};

constexpr CastlingPath kWhiteShort = {4, 6, 7, {5, 6, -1}, 2, {4, 5, 6}};
constexpr CastlingPath kWhiteLong = {4, 2, 0, {3, 2, 1}, 3, {4, 3, 2}};
constexpr CastlingPath kBlackShort = {60, 62, 63, {61, 62, -1}, 2, {60, 61, 62}};
constexpr CastlingPath kBlackLong = {60, 58, 56, {59, 58, 57}, 3, {60, 59, 58}};

bool CanCastle(const Position& pos, const CastlingPath& path, int side) {
  if (pos.At(path.king_from) != MakePiece(kKing, side)) return false;
  if (pos.At(path.rook_from) != MakePiece(kRook, side)) return false;
  for (int i = 0; i < path.between_count; ++i) {
    if (pos.At(path.between[i]) != 0) return false;
  }
  for (int sq : path.crossed) {
    if (pos.IsAttacked(sq, -side)) return false;
  }
  return true;
}

void AddCastlings(const Position& pos, int from, int side, MoveList& out) {
  const bool white = side == kWhite;
  const CastlingPath& short_path = white ? kWhiteShort : kBlackShort;
  const CastlingPath& long_path = white ? kWhiteLong : kBlackLong;
  if (from != short_path.king_from) return;
  const bool short_right = white ? pos.castling.white_kingside : pos.castling.black_kingside;
  const bool long_right = white ? pos.castling.white_queenside : pos.castling.black_queenside;
  if (short_right && CanCastle(pos, short_path, side)) {
    out.Add({static_cast<int8_t>(from), static_cast<int8_t>(short_path.king_to), '\0', kCastling});
  }
  if (long_right && CanCastle(pos, long_path, side)) {
    out.Add({static_cast<int8_t>(from), static_cast<int8_t>(long_path.king_to), '\0', kCastling});
  }
}

void AddPawnMoves(const Position& pos, int from, int side, MoveList& out) {
  const int forward = side == kWhite ? 8 : -8;
  const int start_rank = side == kWhite ? 1 : 6;
  const int one = from + forward;
  if (!square::IsValid(one)) return;
  if (pos.At(one) == 0) {
    out.Add({static_cast<int8_t>(from), static_cast<int8_t>(one), '\0', kQuiet});
    const int two = one + forward;
    if (square::Rank(from) == start_rank && pos.At(two) == 0) {
      out.Add({static_cast<int8_t>(from), static_cast<int8_t>(two), '\0', kQuiet});
    }
  }
  const int file = square::File(from);
  for (int aside : {-1, +1}) {
    if (file + aside < 0 || file + aside > 7) continue;
    const int to = one + aside;
    const PieceCode target = pos.At(to);
    if ((target != 0 && SideOf(target) != side) || pos.IsEnPassantCapture(from, to)) {
      out.Add({static_cast<int8_t>(from), static_cast<int8_t>(to), '\0', kCapture});
    }
  }
}

bool IsPromotion(const Position& pos, const Move& move) {
  if (TypeOf(pos.At(move.from)) != kPawn) return false;
  const int rank = square::Rank(move.to);
  return rank == 0 || rank == 7;
}

}  // namespace

void GeneratePieceTargets(const Position& pos, int from, MoveList& out) {
  const PieceCode piece = pos.At(from);
  const int side = SideOf(piece);
  switch (TypeOf(piece)) {
    case kPawn: AddPawnMoves(pos, from, side, out); break;
    case kKnight: AddLeaps(pos, from, side, attack_tables::kKnightTargets[from], out); break;
    case kBishop: AddSlides(pos, from, side, attack_tables::kFirstDiagonalRay, attack_tables::kRayCount, out); break;
    case kRook: AddSlides(pos, from, side, 0, attack_tables::kFirstDiagonalRay, out); break;
    case kQueen: AddSlides(pos, from, side, 0, attack_tables::kRayCount, out); break;
    case kKing:
      AddLeaps(pos, from, side, attack_tables::kKingTargets[from], out);
      AddCastlings(pos, from, side, out);
      break;
    case kNoPiece: break;
  }
}

bool KeepsKingSafe(Position& pos, const Move& move) {
  const int side = SideOf(pos.At(move.from));
  const Position::Undo undo = pos.Make(move);
  const bool safe = !pos.InCheck(side);
  pos.TakeBack(move, undo);
  return safe;
}

void GenerateLegalMoves(const Position& pos, MoveList& out) {
  Position scratch = pos;
  for (int from = 0; from < 64; ++from) {
    if (SideOf(pos.At(from)) != pos.active_side) continue;
    MoveList targets;
    GeneratePieceTargets(pos, from, targets);
    for (const Move& move : targets) {
      if (!KeepsKingSafe(scratch, move)) continue;
      if (!IsPromotion(pos, move)) {
        out.Add(move);
        continue;
      }
      for (char letter : kPromotionLetters) {
        Move promotion = move;
        promotion.promotion = letter;
        out.Add(promotion);
      }
    }
  }
}

bool HasLegalMove(const Position& pos, int side) {
  Position scratch = pos;
  for (int from = 0; from < 64; ++from) {
    if (SideOf(pos.At(from)) != side) continue;
    MoveList targets;
    GeneratePieceTargets(pos, from, targets);
    for (const Move& move : targets) {
      if (KeepsKingSafe(scratch, move)) return true;
    }
  }
  return false;
}

}  // namespace chess
