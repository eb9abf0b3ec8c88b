/*
 * Screens a position in two independent ways. ImpossiblePositionReason changes nothing and names
 * the first broken rule, taking white's counts, then black's, then the check state; an empty text
 * means none was broken. DropUnusableRights edits the position, clearing castling rights and an
 * en-passant square that the pieces do not support.
 */
#include "chess/position_checks.h"

#include <algorithm>
#include <array>

#include "chess/square.h"

namespace chess {

namespace {

constexpr int kMaxPiecesPerSide = 16;
constexpr int kPawnsPerSide = 8;

struct SideCounts {
  // Indexed by PieceType; slot 0 counts every piece.
  std::array<int, 7> of_type{};

  int pieces() const { return of_type[kNoPiece]; }
  // Pieces beyond the one queen and two rooks, bishops and knights a side
  // starts with: each stands for a pawn that promoted.
  int promoted() const {
    // Clamping at zero keeps a lost piece from hiding a promoted one: two queens and one rook
    // count 1 + 0, not 1 - 1.
    const auto beyond = [this](PieceType type, int at_start) { return std::max(0, of_type[type] - at_start); };
    return beyond(kQueen, 1) + beyond(kRook, 2) + beyond(kBishop, 2) + beyond(kKnight, 2);
  }
};

std::array<SideCounts, 2> CountPieces(const Position& pos) {
  std::array<SideCounts, 2> counts{};
  for (int sq = 0; sq < square::kCount; ++sq) {
    const PieceCode piece = pos.At(sq);
    if (piece == 0) continue;
    SideCounts& side = counts[SideOf(piece) == kWhite ? 0 : 1];
    // Each piece is counted twice, in the total and under its type.
    ++side.of_type[kNoPiece];
    ++side.of_type[TypeOf(piece)];
  }
  return counts;
}

std::string CountsReason(const SideCounts& counts, const std::string& side) {
  const int kings = counts.of_type[kKing];
  const int pawns = counts.of_type[kPawn];
  if (kings != 1) return side + " has " + std::to_string(kings) + " kings";
  if (counts.pieces() > kMaxPiecesPerSide) return side + " has over 16 pieces";
  if (pawns > kPawnsPerSide) return side + " has over 8 pawns";
  // With 6 pawns 2 are missing, so three queens (2 beyond the start) pass and four do not.
  if (counts.promoted() > kPawnsPerSide - pawns) return side + " has more promoted pieces than missing pawns";
  return {};
}

bool Holds(const Position& pos, int sq, PieceType type, int side) { return pos.At(sq) == MakePiece(type, side); }

void DropCastlingWithoutPieces(Position& pos) {
  CastlingRights& rights = pos.castling;
  const bool white_king_home = Holds(pos, square::At(4, 0), kKing, kWhite);
  const bool black_king_home = Holds(pos, square::At(4, 7), kKing, kBlack);
  // Each right is combined with its old value, so this can end a right but never grant one.
  rights.white_kingside = rights.white_kingside && white_king_home && Holds(pos, square::At(7, 0), kRook, kWhite);
  rights.white_queenside = rights.white_queenside && white_king_home && Holds(pos, square::At(0, 0), kRook, kWhite);
  rights.black_kingside = rights.black_kingside && black_king_home && Holds(pos, square::At(7, 7), kRook, kBlack);
  rights.black_queenside = rights.black_queenside && black_king_home && Holds(pos, square::At(0, 7), kRook, kBlack);
}

// The side not to move stepped a pawn two squares over the en-passant square.
bool EnPassantSquareIsReal(const Position& pos) {
  // Expects a square on the board; the caller rules out -1 first.
  const int ep = pos.enpassant_square;
  const int stepper = -pos.active_side;
  // White passes over rank 3 (index 2), black over rank 6 (index 5).
  if (square::Rank(ep) != (stepper == kWhite ? 2 : 5)) return false;
  const int forward = stepper == kWhite ? 8 : -8;
  // The square passed and the start square must both be empty. With white to move and 44 as the
  // square, black stepped from 52 to 36: 44 and 52 are empty and 36 holds a black pawn.
  return pos.At(ep) == 0 && pos.At(ep - forward) == 0 && Holds(pos, ep + forward, kPawn, stepper);
}

}  // namespace

std::string ImpossiblePositionReason(const Position& pos) {
  const std::array<SideCounts, 2> counts = CountPieces(pos);
  const char* names[2] = {"white", "black"};
  for (int i = 0; i < 2; ++i) {
    std::string reason = CountsReason(counts[i], names[i]);
    if (!reason.empty()) return reason;
  }
  // Reached only when each side has exactly one king, so the answer never comes from a missing
  // king. The side that has just moved may not have left its king attacked.
  if (pos.InCheck(-pos.active_side)) return "the side not to move is in check";
  return {};
}

void DropUnusableRights(Position& pos) {
  DropCastlingWithoutPieces(pos);
  if (pos.enpassant_square >= 0 && !EnPassantSquareIsReal(pos)) pos.enpassant_square = -1;
}

}  // namespace chess
