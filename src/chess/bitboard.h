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
