#pragma once
// Fixed board geometry of the engine: the 10 x 12 frame around the board, which
// turns every step off the board into -1 so piece walks need no edge tests, the
// piece directions, and the castling-right masks.
#include <array>

namespace Orlek::Chess::Engine::Tables {

constexpr std::array<int, 120> MakeMailbox() {
  std::array<int, 120> frame{};
  for (int& cell : frame) cell = -1;
  for (int square = 0; square < 64; ++square) frame[21 + 10 * (square / 8) + square % 8] = square;
  return frame;
}

constexpr std::array<int, 64> MakeMailbox64() {
  std::array<int, 64> index{};
  for (int square = 0; square < 64; ++square) index[square] = 21 + 10 * (square / 8) + square % 8;
  return index;
}

inline constexpr std::array<int, 120> mailbox = MakeMailbox();
inline constexpr std::array<int, 64> mailbox64 = MakeMailbox64();

// By piece kind: pawn, knight, bishop, rook, queen, king.
inline constexpr std::array<bool, 6> slide = {false, false, true, true, true, false};
inline constexpr std::array<int, 6> offsets = {0, 8, 4, 4, 8, 8};
inline constexpr int offset[6][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-21, -19, -12, -8, 8, 12, 19, 21},
    {-11, -9, 9, 11, 0, 0, 0, 0},
    {-10, -1, 1, 10, 0, 0, 0, 0},
    {-11, -10, -9, -1, 1, 9, 10, 11},
    {-11, -10, -9, -1, 1, 9, 10, 11},
};

// ANDed into the castling rights with the origin and target of every move, so a
// move from or to a king or rook home square drops the rights it affects.
constexpr std::array<int, 64> MakeCastleMask() {
  std::array<int, 64> mask{};
  for (int& m : mask) m = 15;
  mask[0] = 7;    // a8
  mask[4] = 3;    // e8
  mask[7] = 11;   // h8
  mask[56] = 13;  // a1
  mask[60] = 12;  // e1
  mask[63] = 14;  // h1
  return mask;
}
inline constexpr std::array<int, 64> castleMask = MakeCastleMask();

// The square mirrored to the other side of the board, for the dark side's tables.
constexpr int Flip(int square) { return (7 - square / 8) * 8 + square % 8; }

constexpr int Row(int square) { return square >> 3; }
constexpr int File(int square) { return square & 7; }

}  // namespace Orlek::Chess::Engine::Tables
