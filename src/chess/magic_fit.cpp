/*
 * Lists each blocker subset of a square's mask with its walked attacks, then tries multipliers
 * against those lists. The constructor does the slow listing once, so a fitter can be asked about
 * many multipliers.
 */
#include "chess/magic_fit.h"

#include <bit>

#include "chess/attack_tables.h"

namespace chess {

namespace sliding {

namespace {

using attack_tables::kRays;

// Half-open: `last` is one past the final ray.
struct RayRange {
  int first;
  int last;
};

RayRange RaysOf(Slider slider) {
  if (slider == Slider::kRook) return {0, attack_tables::kFirstDiagonalRay};
  return {attack_tables::kFirstDiagonalRay, attack_tables::kRayCount};
}

}  // namespace

Bitboard RelevantMask(int sq, Slider slider) {
  const RayRange rays = RaysOf(slider);
  Bitboard mask = 0;
  for (int d = rays.first; d < rays.last; ++d) {
    const attack_tables::Ray& ray = kRays[sq][d];
    for (int i = 0; i + 1 < ray.count; ++i) mask |= Bit(ray.squares[i]);
  }
  return mask;
}

Bitboard WalkedAttacks(int sq, Bitboard occupied, Slider slider) {
  const RayRange rays = RaysOf(slider);
  Bitboard attacks = 0;
  for (int d = rays.first; d < rays.last; ++d) {
    const attack_tables::Ray& ray = kRays[sq][d];
    for (int i = 0; i < ray.count; ++i) {
      attacks |= Bit(ray.squares[i]);
      // Leaves after adding the blocker, whatever its colour.
      if (Contains(occupied, ray.squares[i])) break;
    }
  }
  return attacks;
}

MagicFitter::MagicFitter(int sq, Slider slider)
    : mask_(RelevantMask(sq, slider)), bits_(std::popcount(mask_)) {
  // Every subset of the mask, by the carry-rippler walk.
  Bitboard subset = 0;
  do {
    occupancy_.push_back(subset);
    attacks_.push_back(WalkedAttacks(sq, subset, slider));
    // Steps to the next subset, wrapping to 0 after the full mask. For mask 101 in binary the walk
    // is 000, 001, 100, 101.
    subset = (subset - mask_) & mask_;
  } while (subset != 0);
  filled_in_.assign(occupancy_.size(), 0);
}

// Occupancies with equal attacks may share a slot. A failed attempt leaves `slots` partly
// overwritten, so use them only after true.
bool MagicFitter::Fit(Bitboard multiplier, Bitboard* slots) {
  // Counting starts at 1, so the initial zeros mark slots as unfilled.
  ++attempt_;
  for (size_t i = 0; i < occupancy_.size(); ++i) {
    const size_t slot = static_cast<size_t>((occupancy_[i] * multiplier) >> shift());
    if (filled_in_[slot] != attempt_) {
      filled_in_[slot] = attempt_;
      slots[slot] = attacks_[i];
    } else if (slots[slot] != attacks_[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace sliding

}  // namespace chess
