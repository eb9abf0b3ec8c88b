#pragma once
// The seedable random generator (xoshiro256**, seeded through splitmix64) that the
// platform and the engine share. Our own arithmetic, not std:: distributions, so
// sequences are the same on every compiler and library. Pure: it includes nothing
// of the platform or the game, so the engine links it without the platform.
#include <cstdint>

namespace seeded_random {

class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);

  uint64_t NextU64();
  uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }
  // Integer in [min, max_exclusive); min when the range is empty.
  int Range(int min, int max_exclusive);
  // Float in [min, max], both ends included.
  float Range(float min, float max);
  // Float in [0, 1].
  float Value();

 private:
  uint64_t s_[4];
};

}  // namespace seeded_random
