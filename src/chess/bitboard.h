#pragma once
// Sets of squares as 64-bit words, bit n standing for square n, and the few
// operations the move generation needs on them.
#include <bit>
#include <cstdint>

namespace chess {

using Bitboard = uint64_t;

constexpr Bitboard Bit(int sq) { return Bitboard{1} << sq; }
constexpr bool Contains(Bitboard set, int sq) { return ((set >> sq) & 1) != 0; }
constexpr bool MoreThanOne(Bitboard set) { return (set & (set - 1)) != 0; }

// Without the processor's count instruction the compiler would call a library
// routine; the bit-parallel sum is faster than that call.
constexpr int CountSquares(Bitboard set) {
#if defined(__POPCNT__)
  return std::popcount(set);
#else
  set -= (set >> 1) & 0x5555555555555555ULL;
  set = (set & 0x3333333333333333ULL) + ((set >> 2) & 0x3333333333333333ULL);
  set = (set + (set >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((set * 0x0101010101010101ULL) >> 56);
#endif
}

// Defined only for a set that is not empty.
constexpr int LowestSquare(Bitboard set) { return std::countr_zero(set); }
constexpr int HighestSquare(Bitboard set) { return 63 - std::countl_zero(set); }

// Takes the lowest square out of a set that is not empty and returns it.
constexpr int PopLowest(Bitboard& set) {
  const int sq = LowestSquare(set);
  set &= set - 1;
  return sq;
}
constexpr int PopHighest(Bitboard& set) {
  const int sq = HighestSquare(set);
  set ^= Bit(sq);
  return sq;
}

}  // namespace chess
