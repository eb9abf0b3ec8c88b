#pragma once
// Evaluation constants and piece-square tables, indexed by square from a8 (0) to
// h1 (63) as seen by the light side; the dark side reads the mirrored square.
#include <algorithm>
#include <array>

namespace Orlek::Chess::Engine::Eval {

inline constexpr int DOUBLED_PAWN_PENALTY = 10;
inline constexpr int ISOLATED_PAWN_PENALTY = 20;
inline constexpr int BACKWARDS_PAWN_PENALTY = 8;
inline constexpr int PASSED_PAWN_BONUS = 20;
inline constexpr int ROOK_SEMI_OPEN_FILE_BONUS = 10;
inline constexpr int ROOK_OPEN_FILE_BONUS = 15;
inline constexpr int ROOK_ON_SEVENTH_BONUS = 20;

// King safety fades in proportion to the opponent's pieces (pawns not counted)
// against this full set, and gives way to the endgame table below this amount.
inline constexpr int KING_SAFETY_FULL_MATERIAL = 3100;
inline constexpr int ENDGAME_MATERIAL = 1200;

// By kind: pawn, knight, bishop, rook, queen, king.
inline constexpr std::array<int, 6> pieceValue = {100, 300, 300, 500, 900, 0};

inline constexpr std::array<int, 64> pawnPcSq = {
    0,  0,  0,  0,   0,   0,  0,  0,   //
    5,  10, 15, 20,  20,  15, 10, 5,   //
    4,  8,  12, 16,  16,  12, 8,  4,   //
    3,  6,  9,  12,  12,  9,  6,  3,   //
    2,  4,  6,  8,   8,   6,  4,  2,   //
    1,  2,  3,  -10, -10, 3,  2,  1,   //
    0,  0,  0,  -40, -40, 0,  0,  0,   //
    0,  0,  0,  0,   0,   0,  0,  0};

// Knights and bishops share one table on ranks 8 to 2: -10 on the outer ring, 0
// on the second, 5 on the third, 10 in the centre. Only rank 1 differs.
constexpr std::array<int, 64> MinorPieceTable(std::array<int, 8> rank1) {
  constexpr int kRing[4] = {-10, 0, 5, 10};
  std::array<int, 64> table{};
  for (int square = 0; square < 56; ++square) {
    const int row = square / 8;
    const int file = square % 8;
    const int fromEdge = std::min(std::min(row, 7 - row), std::min(file, 7 - file));
    table[static_cast<size_t>(square)] = row == 0 ? -10 : kRing[fromEdge];
  }
  for (int file = 0; file < 8; ++file) table[static_cast<size_t>(56 + file)] = rank1[static_cast<size_t>(file)];
  return table;
}

inline constexpr std::array<int, 64> knightPcSq = MinorPieceTable({-10, -30, -10, -10, -10, -10, -30, -10});
inline constexpr std::array<int, 64> bishopPcSq = MinorPieceTable({-10, -10, -20, -10, -10, -20, -10, -10});

inline constexpr std::array<int, 64> kingPcSq = {
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -40, -40, -40, -40, -40, -40, -40, -40,  //
    -20, -20, -20, -20, -20, -20, -20, -20,  //
    0,   20,  40,  -20, 0,   -20, 40,  20};

inline constexpr std::array<int, 64> kingEndgamePcSq = {
    0,  10, 20, 30, 30, 20, 10, 0,   //
    10, 20, 30, 40, 40, 30, 20, 10,  //
    20, 30, 40, 50, 50, 40, 30, 20,  //
    30, 40, 50, 60, 60, 50, 40, 30,  //
    30, 40, 50, 60, 60, 50, 40, 30,  //
    20, 30, 40, 50, 50, 40, 30, 20,  //
    10, 20, 30, 40, 40, 30, 20, 10,  //
    0,  10, 20, 30, 30, 20, 10, 0};

}  // namespace Orlek::Chess::Engine::Eval
