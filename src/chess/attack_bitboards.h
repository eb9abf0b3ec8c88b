#pragma once
// The square sets of the board's geometry, computed at compile time from the
// target lists and rays: what a knight, king or pawn attacks from each square,
// each ray as a set, and the squares between and through two squares on a line.
#include <array>

#include "chess/attack_tables.h"
#include "chess/bitboard.h"

namespace chess {

namespace attack_bitboards {

using SquareTable = std::array<Bitboard, 64>;
using PairTable = std::array<std::array<Bitboard, 64>, 64>;

constexpr Bitboard SetOf(const attack_tables::SquareList& list) {
  Bitboard set = 0;
  for (int i = 0; i < list.count; ++i) set |= Bit(list.squares[i]);
  return set;
}

constexpr Bitboard SetOf(const attack_tables::Ray& ray) {
  Bitboard set = 0;
  for (int i = 0; i < ray.count; ++i) set |= Bit(ray.squares[i]);
  return set;
}

constexpr SquareTable SetsOf(const std::array<attack_tables::SquareList, 64>& lists) {
  SquareTable table{};
  for (int sq = 0; sq < 64; ++sq) table[sq] = SetOf(lists[sq]);
  return table;
}

// The squares a pawn of the side on each square attacks: diagonally forward.
constexpr SquareTable BuildPawnAttacks(int side) {
  SquareTable table{};
  for (int sq = 0; sq < 64; ++sq) {
    const int rank = square::Rank(sq) + side;
    if (rank < 0 || rank > 7) continue;
    for (int file : {square::File(sq) - 1, square::File(sq) + 1}) {
      if (file >= 0 && file < 8) table[sq] |= Bit(square::At(file, rank));
    }
  }
  return table;
}

constexpr std::array<std::array<Bitboard, attack_tables::kRayCount>, 64> BuildRaySets() {
  std::array<std::array<Bitboard, attack_tables::kRayCount>, 64> table{};
  for (int sq = 0; sq < 64; ++sq) {
    for (int d = 0; d < attack_tables::kRayCount; ++d) table[sq][d] = SetOf(attack_tables::kRays[sq][d]);
  }
  return table;
}

// Rays come in opposite pairs: 0 and 1, 2 and 3, 4 and 7, 5 and 6.
constexpr int OppositeRay(int d) { return d < 4 ? d ^ 1 : 11 - d; }

// between[a][b]: the squares strictly between two squares of one rank, file or
// diagonal; line[a][b]: the whole line through both, edge to edge. Both are
// empty for squares that share no line.
struct LineTables {
  PairTable between{};
  PairTable line{};
};

constexpr LineTables BuildLineTables() {
  LineTables tables;
  const auto rays = BuildRaySets();
  for (int a = 0; a < 64; ++a) {
    for (int d = 0; d < attack_tables::kRayCount; ++d) {
      const Bitboard whole = rays[a][d] | rays[a][OppositeRay(d)] | Bit(a);
      const attack_tables::Ray& ray = attack_tables::kRays[a][d];
      Bitboard passed = 0;
      for (int i = 0; i < ray.count; ++i) {
        const int b = ray.squares[i];
        tables.between[a][b] = passed;
        tables.line[a][b] = whole;
        passed |= Bit(b);
      }
    }
  }
  return tables;
}

inline constexpr SquareTable kKnightAttacks = SetsOf(attack_tables::kKnightTargets);
inline constexpr SquareTable kKingAttacks = SetsOf(attack_tables::kKingTargets);
// Indexed by side: 0 white, 1 black.
inline constexpr std::array<SquareTable, 2> kPawnAttacks = {BuildPawnAttacks(+1), BuildPawnAttacks(-1)};
inline constexpr std::array<std::array<Bitboard, attack_tables::kRayCount>, 64> kRaySets = BuildRaySets();
inline constexpr LineTables kLines = BuildLineTables();

}  // namespace attack_bitboards

}  // namespace chess
