// The checks a position read from outside passes before the engine plays it.
#include "engine/chess_engine.h"
#include "engine/parsed_fen.h"

namespace Orlek::Chess::Engine {
namespace {

constexpr int kMaxPiecesPerSide = 16;

// Castling right bits with the squares their king and rook start on.
struct CastlingHome {
  int right;
  int color;
  int king;
  int rook;
};
constexpr CastlingHome kCastlingHomes[] = {
    {1, ChessEngine::LIGHT, ChessEngine::E1, ChessEngine::H1},
    {2, ChessEngine::LIGHT, ChessEngine::E1, ChessEngine::A1},
    {4, ChessEngine::DARK, ChessEngine::E8, ChessEngine::H8},
    {8, ChessEngine::DARK, ChessEngine::E8, ChessEngine::A8},
};

bool Holds(const ParsedFen& fen, int square, int color, int kind) {
  return fen.color[square] == color && fen.piece[square] == kind;
}

// The side not to move stepped a pawn from two rows beyond the square to one
// row beyond it; a light pawn passes row 5 (rank 3), a dark one row 2 (rank 6).
bool EnPassantSquareIsReal(const ParsedFen& fen) {
  const int stepper = fen.side ^ 1;
  const int row = fen.ep / 8;
  if (row != (stepper == ChessEngine::LIGHT ? 5 : 2)) return false;
  const int forward = stepper == ChessEngine::LIGHT ? -8 : 8;
  return fen.color[fen.ep] == ChessEngine::EMPTY && fen.color[fen.ep - forward] == ChessEngine::EMPTY &&
         Holds(fen, fen.ep + forward, stepper, ChessEngine::PAWN);
}

}  // namespace

const char* ImpossiblePositionReason(const ParsedFen& fen) {
  int kings[2] = {0, 0};
  int pieces[2] = {0, 0};
  for (int square = 0; square < ChessEngine::SQUARE_NO; ++square) {
    const int color = fen.color[square];
    if (color == ChessEngine::EMPTY) continue;
    ++pieces[color];
    if (fen.piece[square] == ChessEngine::KING) ++kings[color];
  }
  if (kings[ChessEngine::LIGHT] != 1 || kings[ChessEngine::DARK] != 1) return "not one king a side";
  if (pieces[ChessEngine::LIGHT] > kMaxPiecesPerSide || pieces[ChessEngine::DARK] > kMaxPiecesPerSide) {
    return "more than 16 pieces a side";
  }
  return nullptr;
}

void DropUnusableRights(ParsedFen& fen) {
  for (const CastlingHome& home : kCastlingHomes) {
    if (!Holds(fen, home.king, home.color, ChessEngine::KING) || !Holds(fen, home.rook, home.color, ChessEngine::ROOK)) {
      fen.castle &= ~home.right;
    }
  }
  if (fen.ep >= 0 && !EnPassantSquareIsReal(fen)) fen.ep = -1;
}

}  // namespace Orlek::Chess::Engine
