#pragma once
// Target squares of the leaping pieces and the rays of the sliding pieces from
// every square, computed at compile time so that no move ever wraps around the
// board edge.
#include <array>
#include <cstdint>

#include "chess/square.h"

namespace chess {

namespace attack_tables {

struct SquareList {
  int8_t count = 0;
  std::array<int8_t, 8> squares{};
};

// Rays 0..3 run along ranks and files, rays 4..7 along diagonals; each lists the
// squares from the origin outwards to the edge.
constexpr int kRayCount = 8;
constexpr int kFirstDiagonalRay = 4;
constexpr std::array<int, kRayCount> kRayFileStep = {0, 0, 1, -1, 1, -1, 1, -1};
constexpr std::array<int, kRayCount> kRayRankStep = {1, -1, 0, 0, 1, 1, -1, -1};

struct Ray {
  int8_t count = 0;
  std::array<int8_t, 7> squares{};
};

constexpr SquareList Steps(int sq, const int (&df)[8], const int (&dr)[8]) {
  SquareList list;
  for (int i = 0; i < 8; ++i) {
    const int f = square::File(sq) + df[i];
    const int r = square::Rank(sq) + dr[i];
    if (f >= 0 && f < 8 && r >= 0 && r < 8) {
      list.squares[list.count++] = static_cast<int8_t>(square::At(f, r));
    }
  }
  return list;
}

constexpr std::array<SquareList, 64> BuildKnightTargets() {
  std::array<SquareList, 64> table{};
  constexpr int df[8] = {1, 2, 2, 1, -1, -2, -2, -1};
  constexpr int dr[8] = {2, 1, -1, -2, -2, -1, 1, 2};
  for (int sq = 0; sq < 64; ++sq) table[sq] = Steps(sq, df, dr);
  return table;
}

constexpr std::array<SquareList, 64> BuildKingTargets() {
  std::array<SquareList, 64> table{};
  constexpr int df[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  constexpr int dr[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  for (int sq = 0; sq < 64; ++sq) table[sq] = Steps(sq, df, dr);
  return table;
}

constexpr std::array<std::array<Ray, kRayCount>, 64> BuildRays() {
  std::array<std::array<Ray, kRayCount>, 64> table{};
  for (int sq = 0; sq < 64; ++sq) {
    for (int d = 0; d < kRayCount; ++d) {
      Ray ray;
      int f = square::File(sq) + kRayFileStep[d];
      int r = square::Rank(sq) + kRayRankStep[d];
      while (f >= 0 && f < 8 && r >= 0 && r < 8) {
        ray.squares[ray.count++] = static_cast<int8_t>(square::At(f, r));
        f += kRayFileStep[d];
        r += kRayRankStep[d];
      }
      table[sq][d] = ray;
    }
  }
  return table;
}

inline constexpr std::array<SquareList, 64> kKnightTargets = BuildKnightTargets();
inline constexpr std::array<SquareList, 64> kKingTargets = BuildKingTargets();
inline constexpr std::array<std::array<Ray, kRayCount>, 64> kRays = BuildRays();

}  // namespace attack_tables

}  // namespace chess
