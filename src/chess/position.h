#pragma once
// A chess position without side effects: the 64 squares, the side to move,
// castling rights, en-passant square and move counters. It can be copied,
// compared and changed by making and taking back moves; it logs nothing and
// knows nothing of the game around it. Beside the squares it keeps the set of
// squares of each side and of each piece type, which the move generation reads.
#include <array>
#include <cstdint>

#include "chess/bitboard.h"
#include "chess/move.h"
#include "chess/piece.h"

namespace chess {

struct CastlingRights {
  bool white_kingside = false;
  bool white_queenside = false;
  bool black_kingside = false;
  bool black_queenside = false;

  bool operator==(const CastlingRights&) const = default;
};

class Position {
 public:
  // What a made move needs to be taken back exactly.
  struct Undo {
    PieceCode moved = 0;
    PieceCode captured = 0;
    int8_t captured_square = -1;
    CastlingRights castling;
    int enpassant_square = -1;
    int halfmove = 0;
    int fullmove = 1;
  };

  // An empty board with white to move and no rights.
  Position() = default;
  static Position Start();

  PieceCode At(int sq) const { return board_[sq]; }
  void Put(int sq, PieceCode piece);
  // The square of the side's king (the last one in square order should a
  // position hold several), -1 when it has none.
  int KingSquare(int side) const {
    const Bitboard kings = Pieces(kKing, side);
    return kings != 0 ? HighestSquare(kings) : -1;
  }

  Bitboard Occupied() const { return by_side_[0] | by_side_[1]; }
  Bitboard Pieces(int side) const { return by_side_[SideIndex(side)]; }
  Bitboard Pieces(PieceType type, int side) const { return by_type_[type] & Pieces(side); }
  Bitboard PiecesOfType(PieceType type) const { return by_type_[type]; }

  // The pieces of either side that attack the square when the squares of
  // `occupied` are taken as the only ones that block: an adjacent king, a
  // knight, a slider with a free line, or a pawn diagonally forward of it.
  Bitboard AttackersOf(int sq, Bitboard occupied) const;
  // True when a piece of `by_side` attacks the square.
  bool IsAttacked(int sq, int by_side) const { return (AttackersOf(sq, Occupied()) & Pieces(by_side)) != 0; }
  // A side without a king is never in check.
  bool InCheck(int side) const;

  // The square of the pawn that a capture onto the en-passant square takes.
  static int EnPassantHost(int enpassant_square) {
    return enpassant_square < 40 ? enpassant_square + 8 : enpassant_square - 8;
  }
  // A pawn going diagonally onto the empty en-passant square whose host holds an
  // enemy pawn.
  bool IsEnPassantCapture(int from, int to) const;

  // Makes a move produced by the move generation (its code tells castling apart)
  // and returns what TakeBack needs.
  Undo Make(const Move& move);
  void TakeBack(const Move& move, const Undo& undo);

  bool operator==(const Position&) const = default;

  // Plain state: every combination is a position the rules can work on.
  int active_side = kWhite;
  CastlingRights castling;
  int enpassant_square = -1;
  int halfmove = 0;
  int fullmove = 1;

 private:
  static int SideIndex(int side) { return side > 0 ? 0 : 1; }
  // Place expects an empty square; both do nothing for an empty piece code.
  void Place(int sq, PieceCode piece);
  void Lift(int sq);
  void UpdateCastlingRights(int from, int to);
  void MoveCastlingRook(int king_target, bool back);

  std::array<PieceCode, 64> board_{};
  std::array<Bitboard, 2> by_side_{};
  // Indexed by PieceType; slot 0 stays empty.
  std::array<Bitboard, 7> by_type_{};
};

// The rook of a castling, by the king's target square (c1, g1, c8, g8).
struct CastlingRook {
  int from = -1;
  int to = -1;
};
CastlingRook CastlingRookFor(int king_target);

}  // namespace chess
