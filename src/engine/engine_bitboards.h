#pragma once
// Sets of squares as 64-bit words (bit n is square n, a8 = 0 .. h1 = 63) and the
// fixed step patterns of the pieces as such sets, built from the 10 x 12 frame of
// board_tables.h so that both describe the same geometry. The engine keeps one set
// per side and kind beside its square arrays: walking the set bits visits pieces in
// ascending square order, as the move generation must, without scanning empty squares.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/board_tables.h"

namespace Orlek::Chess::Engine::Bitboards {

using Bitboard = uint64_t;

constexpr Bitboard Bit(int square) { return Bitboard{1} << square; }
constexpr int Lowest(Bitboard set) { return std::countr_zero(set); }
constexpr int Highest(Bitboard set) { return 63 - std::countl_zero(set); }

// The eight directions of the queen in the order of its frame steps: -11, -10,
// -9, -1, 1, 9, 10, 11. The first four lead towards lower squares, so along them
// the nearest square of a set is its highest; along the last four its lowest.
inline constexpr int kDirections = 8;
inline constexpr int kFirstRisingDirection = 4;

constexpr int DirectionOfStep(int frameStep) {
  for (int d = 0; d < kDirections; ++d) {
    if (Tables::offset[4][d] == frameStep) return d;
  }
  return -1;
}

// The squares one step from each square, for the steppers (knight, king).
constexpr std::array<Bitboard, 64> MakeStepTargets(int kind) {
  std::array<Bitboard, 64> targets{};
  for (int square = 0; square < 64; ++square) {
    for (int d = 0; d < Tables::offsets[kind]; ++d) {
      const int target = Tables::mailbox[Tables::mailbox64[square] + Tables::offset[kind][d]];
      if (target != -1) targets[square] |= Bit(target);
    }
  }
  return targets;
}

// rays[d][s]: every square from s along direction d up to the edge, s excluded.
using RayTable = std::array<std::array<Bitboard, 64>, kDirections>;
constexpr RayTable MakeRays() {
  RayTable rays{};
  for (int d = 0; d < kDirections; ++d) {
    for (int square = 0; square < 64; ++square) {
      int frame = Tables::mailbox64[square];
      for (;;) {
        frame += Tables::offset[4][d];
        if (Tables::mailbox[frame] == -1) break;
        rays[d][square] |= Bit(Tables::mailbox[frame]);
      }
    }
  }
  return rays;
}

// pawnTargets[side][s]: the squares a pawn of that side on s captures on. The
// pawns of a side that attack s are those on pawnTargets[other side][s], since the
// two sides' pawn steps mirror each other.
constexpr std::array<std::array<Bitboard, 64>, 2> MakePawnTargets() {
  std::array<std::array<Bitboard, 64>, 2> targets{};
  constexpr int kFrameSteps[2][2] = {{-11, -9}, {9, 11}};
  for (int side = 0; side < 2; ++side) {
    for (int square = 0; square < 64; ++square) {
      for (int step : kFrameSteps[side]) {
        const int target = Tables::mailbox[Tables::mailbox64[square] + step];
        if (target != -1) targets[side][square] |= Bit(target);
      }
    }
  }
  return targets;
}

constexpr std::array<Bitboard, 8> MakeFiles() {
  std::array<Bitboard, 8> files{};
  for (int square = 0; square < 64; ++square) files[Tables::File(square)] |= Bit(square);
  return files;
}

inline constexpr std::array<Bitboard, 64> knightTargets = MakeStepTargets(1);
inline constexpr std::array<Bitboard, 64> kingTargets = MakeStepTargets(5);
inline constexpr RayTable rays = MakeRays();
inline constexpr std::array<std::array<Bitboard, 64>, 2> pawnTargets = MakePawnTargets();
inline constexpr std::array<Bitboard, 8> files = MakeFiles();

// The squares a slider reaches along direction d from the square before anything
// stands in the way, the first occupied square included (it may hold a piece to
// capture); -1 in `blocker` when the ray runs to the edge.
struct RayWalk {
  Bitboard empty;
  int blocker;
};

constexpr RayWalk WalkRay(int direction, int square, Bitboard occupied) {
  const Bitboard ray = rays[direction][square];
  const Bitboard inTheWay = ray & occupied;
  if (!inTheWay) return {ray, -1};
  const int blocker = direction < kFirstRisingDirection ? Highest(inTheWay) : Lowest(inTheWay);
  return {ray & ~(rays[direction][blocker] | Bit(blocker)), blocker};
}

// The directions of bishop, rook and queen as indexes of the queen's eight, in
// the order of each kind's own frame steps.
struct SliderDirections {
  int count;
  std::array<int, kDirections> direction;
};

constexpr SliderDirections MakeSliderDirections(int kind) {
  SliderDirections dirs{Tables::offsets[kind], {}};
  for (int i = 0; i < dirs.count; ++i) dirs.direction[i] = DirectionOfStep(Tables::offset[kind][i]);
  return dirs;
}

inline constexpr std::array<SliderDirections, 6> sliderDirections = {
    SliderDirections{}, SliderDirections{}, MakeSliderDirections(2), MakeSliderDirections(3),
    MakeSliderDirections(4), SliderDirections{}};

// Every square a bishop, or a rook, on the square could see on an empty board.
constexpr std::array<Bitboard, 64> MakeLines(int kind) {
  std::array<Bitboard, 64> lines{};
  const SliderDirections dirs = MakeSliderDirections(kind);
  for (int square = 0; square < 64; ++square) {
    for (int i = 0; i < dirs.count; ++i) lines[square] |= rays[dirs.direction[i]][square];
  }
  return lines;
}

inline constexpr std::array<Bitboard, 64> diagonalLines = MakeLines(2);
inline constexpr std::array<Bitboard, 64> straightLines = MakeLines(3);

// The row each side's pawns promote from: rank 7 for light, rank 2 for dark.
inline constexpr Bitboard kPromotingRow[2] = {Bitboard{0xFF} << 8, Bitboard{0xFF} << 48};

}  // namespace Orlek::Chess::Engine::Bitboards
