#pragma once
// The in-memory opening book: position keys stored as rising running sums of
// (key delta, move count) pairs, with the moves of each position grouped in the
// order of the pairs. A lookup walks the pairs from the start.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seeded_random/random.h"

namespace Orlek::Chess::Engine {

struct OBookData {
  // Pairs (key delta, move count); every delta and count is positive.
  std::vector<int32_t> ob_idx;
  std::vector<int16_t> ob_moves;
};

class OBookMem {
 public:
  // `data` may be null (no book); it must outlive the book.
  OBookMem(const OBookData* data, uint32_t seed);

  // A move stored for the key, drawn at random among them, or 0.
  int16_t OBookGet(int ob_hashkey);
  void SetData(const OBookData* data) { data_ = data; }

 private:
  const OBookData* data_;
  seeded_random::Random ob_random_;
};

// The text form the build writes: the pair count and the move count, then the
// pairs, then the moves, all as decimal integers separated by white space.
std::string FormatOBookData(const OBookData& data);
// The whole text or nothing: counts within bounds, positive deltas whose running
// sum stays a 32-bit key, positive counts adding up to the moves, valid moves.
std::optional<OBookData> ParseOBookData(std::string_view text);

}  // namespace Orlek::Chess::Engine
