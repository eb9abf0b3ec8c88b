#pragma once
// The shared seedable random generator (xoshiro256**, seeded through splitmix64).
// Our own arithmetic, not std:: distributions, so sequences are the same on every
// compiler and library.
#include <cstdint>
#include <string_view>

namespace platform {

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

// A seed for one run of a player's device: its id and the wall-clock time of
// start mixed, so two installs or two runs never draw the same numbers.
uint64_t RunSeed(std::string_view device_id);

}  // namespace platform
