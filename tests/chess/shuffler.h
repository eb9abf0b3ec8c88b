#pragma once
// A fixed splitmix64 sequence for tests that play random games: the games are the
// same on every run, and the chess library's suites need nothing of the platform.
#include <cstddef>
#include <cstdint>

class Shuffler {
 public:
  explicit Shuffler(uint64_t seed) : state_(seed) {}
  size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }

 private:
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};
