// magic_gen OUTPUT.cpp
// Searches the multipliers of the rook and bishop attack tables and writes them
// as C++ source. The search starts from a fixed seed, so every build writes the
// same numbers.
#include <array>
#include <bit>
#include <cstdio>
#include <vector>

#include "chess/magic_fit.h"

using namespace chess;
using namespace chess::sliding;

namespace {

class Xorshift {
 public:
  Bitboard Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
  }
  // Multipliers with few bits set spread the blockers best.
  Bitboard Sparse() { return Next() & Next() & Next(); }

 private:
  Bitboard state_ = 0x6A09E667F3BCC909ULL;
};

Bitboard FindMultiplier(int sq, Slider slider, Xorshift& random) {
  MagicFitter fitter(sq, slider);
  std::vector<Bitboard> slots(fitter.SlotCount());
  for (;;) {
    const Bitboard multiplier = random.Sparse();
    // Too few bits in the top byte of the product rarely separates anything.
    if (std::popcount((fitter.mask() * multiplier) >> 56) < 6) continue;
    if (fitter.Fit(multiplier, slots.data())) return multiplier;
  }
}

void WriteArray(std::FILE* out, const char* name, Slider slider, Xorshift& random) {
  std::fprintf(out, "const std::array<Bitboard, 64> %s = {\n", name);
  for (int sq = 0; sq < 64; ++sq) {
    std::fprintf(out, "    0x%016llxULL,\n", static_cast<unsigned long long>(FindMultiplier(sq, slider, random)));
  }
  std::fprintf(out, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: magic_gen OUTPUT.cpp\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  Xorshift random;
  std::fprintf(out, "// Written by magic_gen at build time.\n#include \"chess/sliding_attacks.h\"\n\n");
  std::fprintf(out, "namespace chess {\n\nnamespace sliding {\n\n");
  WriteArray(out, "kRookMultipliers", Slider::kRook, random);
  WriteArray(out, "kBishopMultipliers", Slider::kBishop, random);
  std::fprintf(out, "}  // namespace sliding\n\n}  // namespace chess\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
