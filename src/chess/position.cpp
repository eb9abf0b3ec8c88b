/*
 * Holds the board twice, as 64 piece codes and as sets by side and by type, and changes both
 * together through Place and Lift. Make plays a move without testing its legality and returns the
 * state that cannot be worked out backwards; TakeBack restores it. The two must nest like a stack,
 * the last move made being the first taken back. The attack queries read the sets, so they hold at
 * any point between complete moves.
 */
#include "chess/position.h"

#include <cstdlib>

#include "chess/attack_bitboards.h"
#include "chess/sliding_attacks.h"
#include "chess/square.h"

namespace chess {

namespace {

constexpr int kE1 = 4, kA1 = 0, kH1 = 7;
constexpr int kE8 = 60, kA8 = 56, kH8 = 63;

constexpr PieceType kBackRank[8] = {kRook, kKnight, kBishop, kQueen, kKing, kBishop, kKnight, kRook};

// The squares whose every touch may end a castling right: the kings' and rooks' homes.
constexpr Bitboard kCastlingHomes = Bit(kE1) | Bit(kA1) | Bit(kH1) | Bit(kE8) | Bit(kA8) | Bit(kH8);

}  // namespace

// The king's target alone identifies the castling: 6 sends the rook from 7 to 5. Any other square
// gives from = -1, on which MoveCastlingRook does nothing.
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

// Place only sets bits, so without the Lift an old piece would stay in the sets of its side and
// type. A code of 0 just empties the square.
void Position::Put(int sq, PieceCode piece) {
  Lift(sq);
  Place(sq, piece);
}

void Position::Place(int sq, PieceCode piece) {
  if (piece == 0) return;
  board_[sq] = piece;
  // SideIndex looks only at the sign, so a piece code serves as a side.
  by_side_[SideIndex(piece)] |= Bit(sq);
  by_type_[TypeOf(piece)] |= Bit(sq);
}

void Position::Lift(int sq) {
  const PieceCode piece = board_[sq];
  if (piece == 0) return;
  board_[sq] = 0;
  by_side_[SideIndex(piece)] &= ~Bit(sq);
  by_type_[TypeOf(piece)] &= ~Bit(sq);
}

// Looks outwards from `sq`: a knight, king or slider on `sq` would reach exactly the squares from
// which such a piece attacks it. Queens belong to both slider groups, so two line lookups cover
// all sliders.
Bitboard Position::AttackersOf(int sq, Bitboard occupied) const {
  using namespace attack_bitboards;
  const Bitboard rook_likes = by_type_[kRook] | by_type_[kQueen];
  const Bitboard bishop_likes = by_type_[kBishop] | by_type_[kQueen];
  // A white pawn attacks the square from where a black pawn on it would attack, and the reverse.
  const Bitboard pawns = (kPawnAttacks[1][sq] & Pieces(kPawn, kWhite)) | (kPawnAttacks[0][sq] & Pieces(kPawn, kBlack));
  return pawns | (kKnightAttacks[sq] & by_type_[kKnight]) | (kKingAttacks[sq] & by_type_[kKing]) |
         (sliding::RookAttacks(sq, occupied) & rook_likes) | (sliding::BishopAttacks(sq, occupied) & bishop_likes);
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
  // For white capturing onto 44 the host is 36; for black onto 20 it is 28.
  return board_[EnPassantHost(to)] == MakePiece(kPawn, -SideOf(mover));
}

Position::Undo Position::Make(const Move& move) {
  const int from = move.from;
  const int to = move.to;
  const PieceCode piece = board_[from];
  const int side = SideOf(piece);
  // Saved before anything changes. The captured square starts as the target and differs only for
  // en passant, where the pawn taken stands beside the mover.
  Undo undo{piece, board_[to], static_cast<int8_t>(to), castling, enpassant_square, halfmove, fullmove};

  if (IsEnPassantCapture(from, to)) {
    undo.captured_square = static_cast<int8_t>(EnPassantHost(to));
    undo.captured = board_[undo.captured_square];
  }
  // The captured piece leaves first so that Place finds the target empty; on a quiet move this
  // Lift does nothing. The en-passant test has to come earlier, as it reads the mover from its
  // origin.
  Lift(undo.captured_square);
  Lift(from);
  Place(to, move.promotion != '\0' ? MakePiece(TypeFromLetter(move.promotion), side) : piece);
  if (move.code == kCastling) MoveCastlingRook(to, false);

  if ((Bit(from) | Bit(to)) & kCastlingHomes) UpdateCastlingRights(from, to);
  const bool pawn_move = TypeOf(piece) == kPawn;
  // Only a double step spans 16 squares, and the mean is the square passed over: 12 to 28 gives
  // 20. It is set even when no enemy pawn can capture there, so equality of positions sees it.
  enpassant_square = pawn_move && std::abs(to - from) == 16 ? (from + to) / 2 : -1;
  // `piece` is what stood on the origin, so a promotion counts as a pawn move.
  halfmove = (pawn_move || undo.captured != 0) ? 0 : halfmove + 1;
  if (side == kBlack) ++fullmove;
  active_side = -active_side;
  return undo;
}

// Puts back undo.moved, not what stands on the target, so a promoted piece becomes a pawn again.
// The target is emptied before the captured piece returns, because Place expects an empty square.
void Position::TakeBack(const Move& move, const Undo& undo) {
  if (move.code == kCastling) MoveCastlingRook(move.to, true);
  Lift(move.to);
  Place(move.from, undo.moved);
  Place(undo.captured_square, undo.captured);
  castling = undo.castling;
  enpassant_square = undo.enpassant_square;
  halfmove = undo.halfmove;
  fullmove = undo.fullmove;
  active_side = -active_side;
}

void Position::MoveCastlingRook(int king_target, bool back) {
  const CastlingRook rook = CastlingRookFor(king_target);
  if (rook.from < 0) return;
  const int origin = back ? rook.to : rook.from;
  const int target = back ? rook.from : rook.to;
  const PieceCode piece = board_[origin];
  Lift(origin);
  Put(target, piece);
}

// Rights go by squares: anything leaving the king's home square, or leaving or
// arriving on a rook's home square, ends the castling that needs it.
void Position::UpdateCastlingRights(int from, int to) {
  if (from == kE1) castling.white_kingside = castling.white_queenside = false;
  if (from == kE8) castling.black_kingside = castling.black_queenside = false;
  // Arrivals count too, since a capture removes the rook: a rook going from 0 to 56 ends the
  // queenside right of both sides.
  if (from == kA1 || to == kA1) castling.white_queenside = false;
  if (from == kH1 || to == kH1) castling.white_kingside = false;
  if (from == kA8 || to == kA8) castling.black_queenside = false;
  if (from == kH8 || to == kH8) castling.black_kingside = false;
}

}  // namespace chess
