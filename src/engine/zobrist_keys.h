#pragma once
// The position-key table: 789 sign-extended 32-bit values drawn from a fixed
// seed at compile time. The opening books are keyed with these values, and the
// build regenerates the books from this table, so the two always match.
#include <array>
#include <cstdint>

namespace Orlek::Chess::Engine {

inline constexpr int kZobristKeyCount = 789;
// Entry layout: 12 piece kinds x 64 squares, side to move, 4 castling rights,
// 8 en-passant files on rank 6 and 8 on rank 3.
inline constexpr int kZobristSideKey = 768;
inline constexpr int kZobristCastleKey = 769;
inline constexpr int kZobristEpRank6Key = 773;
inline constexpr int kZobristEpRank3Key = 781;

inline constexpr uint64_t kZobristSeed = 0x0C0FFEE5EEDull;

constexpr std::array<int64_t, kZobristKeyCount> MakeZobristKeys() {
  std::array<int64_t, kZobristKeyCount> keys{};
  uint64_t state = kZobristSeed;
  for (int64_t& key : keys) {
    // splitmix64: every step is a bijection, so the draws do not repeat early.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    key = static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(z)));
  }
  return keys;
}

inline constexpr std::array<int64_t, kZobristKeyCount> zobristKeys = MakeZobristKeys();

}  // namespace Orlek::Chess::Engine
