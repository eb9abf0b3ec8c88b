#pragma once
// What a rook or bishop attacks from any square for any occupancy of the board,
// by one multiply-and-shift lookup: the relevant blockers of the square are
// hashed, without collisions that change the answer, into a table of attack
// sets. The multipliers are found when the project is built (tools/magic_gen);
// the tables are filled on first use.
#include <array>
#include <cstddef>
#include <vector>

#include "chess/bitboard.h"

namespace chess {

namespace sliding {

// Written by the multiplier generator at build time.
extern const std::array<Bitboard, 64> kRookMultipliers;
extern const std::array<Bitboard, 64> kBishopMultipliers;

struct MagicSquare {
  Bitboard mask = 0;
  Bitboard multiplier = 0;
  int shift = 64;
  const Bitboard* attacks = nullptr;

  size_t Index(Bitboard occupied) const { return static_cast<size_t>(((occupied & mask) * multiplier) >> shift); }
};

struct Tables {
  std::array<MagicSquare, 64> rook{};
  std::array<MagicSquare, 64> bishop{};
  // The attack sets that every square's `attacks` points into.
  std::vector<Bitboard> storage;

  static Tables Build();
  Tables() = default;
  // A copy would point into the storage of the original.
  Tables(const Tables&) = delete;
  Tables& operator=(const Tables&) = delete;
  Tables(Tables&&) = default;
  Tables& operator=(Tables&&) = default;
};

// Built once, by the first caller of any thread.
inline const Tables& SharedTables() {
  static const Tables tables = Tables::Build();
  return tables;
}

inline Bitboard RookAttacks(int sq, Bitboard occupied) {
  const MagicSquare& m = SharedTables().rook[sq];
  return m.attacks[m.Index(occupied)];
}

inline Bitboard BishopAttacks(int sq, Bitboard occupied) {
  const MagicSquare& m = SharedTables().bishop[sq];
  return m.attacks[m.Index(occupied)];
}

inline Bitboard QueenAttacks(int sq, Bitboard occupied) {
  return RookAttacks(sq, occupied) | BishopAttacks(sq, occupied);
}

}  // namespace sliding

}  // namespace chess
