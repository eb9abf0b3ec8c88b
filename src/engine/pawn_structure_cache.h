#pragma once
// The evaluation's pawn terms remembered by pawn placement. They depend on the
// pawns alone and the pawns change in few of the moves a search makes, so most
// evaluations find them here. An entry holds the two sets of pawns it was worked
// out for and counts only for exactly those, so the cache never changes a score.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orlek::Chess::Engine {

struct PawnStructure {
  // No position has a pawn on every square, so a fresh entry matches nothing.
  uint64_t light = ~uint64_t{0};
  uint64_t dark = ~uint64_t{0};
  // The evaluation's rearmost pawn of each side by file index (see Evaluate).
  int rearmost[2][10] = {};
  // By side: the pawn material, and that plus the pawn terms.
  int material[2] = {};
  int score[2] = {};
  // By side: a king's shelter (before scaling) on the square it was worked out
  // for, -1 when none.
  int shelterSquare[2] = {-1, -1};
  int shelter[2] = {};
};

class PawnStructureCache {
 public:
  // Room for 2^bits placements, allocated here and never again.
  explicit PawnStructureCache(int bits) : entries_(size_t{1} << bits), shift_(64 - bits) {}

  // The entry for these pawns: filled when `light` and `dark` equal them, else
  // to be filled by the caller.
  PawnStructure& Slot(uint64_t light, uint64_t dark) {
    const uint64_t mixed = (light * 0x9E3779B97F4A7C15ull) ^ (dark * 0xC2B2AE3D27D4EB4Full);
    return entries_[static_cast<size_t>(mixed >> shift_)];
  }

 private:
  std::vector<PawnStructure> entries_;
  int shift_;
};

}  // namespace Orlek::Chess::Engine
