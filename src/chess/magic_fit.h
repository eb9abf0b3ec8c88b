#pragma once
// The blocker geometry of rooks and bishops and the test of a magic multiplier:
// whether it hashes every occupancy of a square's relevant blockers to a slot
// that then holds that occupancy's attacks. The attack tables are filled with
// it, and the multiplier generator searches with it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "chess/bitboard.h"

namespace chess {

namespace sliding {

enum class Slider { kRook, kBishop };

// The squares whose occupancy can change the attacks from `sq`: the rays
// without their last square, since a piece on the edge blocks nothing beyond.
Bitboard RelevantMask(int sq, Slider slider);

// The attacks by walking the rays: every square up to and including the first
// occupied one.
Bitboard WalkedAttacks(int sq, Bitboard occupied, Slider slider);

class MagicFitter {
 public:
  MagicFitter(int sq, Slider slider);

  Bitboard mask() const { return mask_; }
  int shift() const { return 64 - bits_; }
  size_t SlotCount() const { return occupancy_.size(); }

  // Fills `slots` (SlotCount() of them) and returns true when the multiplier
  // sends occupancies with different attacks to different slots.
  bool Fit(Bitboard multiplier, Bitboard* slots);

 private:
  Bitboard mask_;
  int bits_;
  std::vector<Bitboard> occupancy_;
  std::vector<Bitboard> attacks_;
  // The attempt that last filled each slot, so that no clearing is needed
  // between attempts.
  std::vector<uint32_t> filled_in_;
  uint32_t attempt_ = 0;
};

}  // namespace sliding

}  // namespace chess
