#include "chess/sliding_attacks.h"

#include <cstdlib>

#include "chess/magic_fit.h"

namespace chess {

namespace sliding {

namespace {

void FillSquares(std::array<MagicSquare, 64>& squares, Slider slider, const std::array<Bitboard, 64>& multipliers,
                 std::vector<Bitboard>& storage) {
  for (int sq = 0; sq < 64; ++sq) {
    MagicFitter fitter(sq, slider);
    const size_t offset = storage.size();
    storage.resize(offset + fitter.SlotCount());
    // The generator checked every multiplier with this same test; a failure
    // means the build paired the tables with multipliers of other geometry.
    if (!fitter.Fit(multipliers[sq], storage.data() + offset)) std::abort();
    squares[sq] = {fitter.mask(), multipliers[sq], fitter.shift(), nullptr};
  }
}

void PointIntoStorage(std::array<MagicSquare, 64>& squares, const Bitboard*& next) {
  for (MagicSquare& square : squares) {
    square.attacks = next;
    next += size_t{1} << (64 - square.shift);
  }
}

}  // namespace

Tables Tables::Build() {
  Tables tables;
  FillSquares(tables.rook, Slider::kRook, kRookMultipliers, tables.storage);
  FillSquares(tables.bishop, Slider::kBishop, kBishopMultipliers, tables.storage);
  // Only now is the storage at its final address.
  const Bitboard* next = tables.storage.data();
  PointIntoStorage(tables.rook, next);
  PointIntoStorage(tables.bishop, next);
  return tables;
}

}  // namespace sliding

}  // namespace chess
