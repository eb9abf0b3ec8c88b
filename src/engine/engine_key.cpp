// The position key that both opening books are keyed by.
#include "engine/chess_engine.h"
#include "engine/engine_bitboards.h"
#include "engine/zobrist_keys.h"

namespace Orlek::Chess::Engine {

int ChessEngine::GetHashCode() const {
  int64_t key = 0;
  for (Bitboards::Bitboard set = Occupied(); set; set &= set - 1) {
    const int square = Bitboards::Lowest(set);
    key ^= zobristKeys[static_cast<size_t>((piece_[square] + 6 * color_[square]) * 64 + square)];
  }
  if (side_ == LIGHT) key ^= zobristKeys[kZobristSideKey];
  for (int right = 0; right < 4; ++right) {
    if (castle_ & (1 << right)) key ^= zobristKeys[static_cast<size_t>(kZobristCastleKey + right)];
  }
  if (ep_ >= 16 && ep_ <= 23) key ^= zobristKeys[static_cast<size_t>(kZobristEpRank6Key + ep_ % 8)];
  if (ep_ >= 40 && ep_ <= 47) key ^= zobristKeys[static_cast<size_t>(kZobristEpRank3Key + ep_ % 8)];
  // Every entry is a sign-extended 32-bit value, so the upper half is all zeroes
  // or all ones and folding it in leaves a non-negative 32-bit key.
  const auto upper = static_cast<uint32_t>(static_cast<uint64_t>(key) >> 32);
  const auto lower = static_cast<uint32_t>(static_cast<uint64_t>(key));
  return static_cast<int>(upper ^ lower);
}

}  // namespace Orlek::Chess::Engine
