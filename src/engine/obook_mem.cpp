/*
 * Looks up moves in a delta-coded book and converts that book to and from text. A lookup adds up
 * deltas to find the key and counts to find where its moves begin, so both depend on the order of
 * the pairs. The parser enforces the rules the lookup relies on and gives up at the first breach.
 */
#include "engine/obook_mem.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/book_move.h"

namespace Orlek::Chess::Engine {
namespace {

// Far above any book we author; keeps a damaged count from asking for gigabytes.
constexpr int64_t kMaxEntries = 1 << 20;

class IntReader {
 public:
  explicit IntReader(std::string_view text) : text_(text) {}

  std::optional<int64_t> Next() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    if (pos_ == text_.size()) return std::nullopt;
    int64_t value = 0;
    const char* begin = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    auto [next, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so "12x" would pass as 12 without the
    // check on what follows. A number too large for 64 bits also ends here.
    if (error != std::errc() || (next != end && !IsSpace(*next))) return std::nullopt;
    pos_ = static_cast<size_t>(next - text_.data());
    return value;
  }

  bool AtEnd() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
    return pos_ == text_.size();
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
  std::string_view text_;
  size_t pos_ = 0;
};

bool InRange(const std::optional<int64_t>& value, int64_t low, int64_t high) {
  return value && *value >= low && *value <= high;
}

}  // namespace

OBookMem::OBookMem(const OBookData* data, uint32_t seed) : data_(data), ob_random_(seed) {}

int16_t OBookMem::OBookGet(int ob_hashkey) {
  if (!data_) return 0;
  const std::vector<int32_t>& idx = data_->ob_idx;
  int64_t sum = 0;
  size_t start = 0;
  // With pairs (5,2) and (3,1), key 8 is met at sum 8 with start 2, past the first key's two
  // moves. Key 6 stops at the same sum without a match and gives 0, as does a key of 0 or less.
  for (size_t i = 0; sum < ob_hashkey && i + 1 < idx.size(); i += 2) {
    sum += idx[i];
    const int32_t count = idx[i + 1];
    if (sum == ob_hashkey) return data_->ob_moves[start + ob_random_.Range(0, count)];
    start += static_cast<size_t>(count);
  }
  return 0;
}

std::string FormatOBookData(const OBookData& data) {
  std::string text =
      std::to_string(data.ob_idx.size() / 2) + " " + std::to_string(data.ob_moves.size()) + "\n";
  for (size_t i = 0; i + 1 < data.ob_idx.size(); i += 2) {
    text += std::to_string(data.ob_idx[i]) + " " + std::to_string(data.ob_idx[i + 1]) + "\n";
  }
  for (int16_t move : data.ob_moves) text += std::to_string(move) + "\n";
  return text;
}

std::optional<OBookData> ParseOBookData(std::string_view text) {
  IntReader reader(text);
  const auto pairs = reader.Next();
  const auto moves = reader.Next();
  if (!InRange(pairs, 0, kMaxEntries) || !InRange(moves, 0, kMaxEntries)) return std::nullopt;
  OBookData data;
  data.ob_idx.reserve(static_cast<size_t>(*pairs) * 2);
  data.ob_moves.reserve(static_cast<size_t>(*moves));
  int64_t key = 0;
  int64_t total = 0;
  for (int64_t i = 0; i < *pairs; ++i) {
    const auto delta = reader.Next();
    const auto count = reader.Next();
    // A delta of 0 would repeat the previous key, whose first pair would hide the second from the
    // lookup.
    if (!InRange(delta, 1, std::numeric_limits<int32_t>::max()) || !InRange(count, 1, *moves)) {
      return std::nullopt;
    }
    key += *delta;
    total += *count;
    // Checked after each pair, so neither 64-bit sum can grow far enough to overflow.
    if (key > std::numeric_limits<int32_t>::max() || total > *moves) return std::nullopt;
    data.ob_idx.push_back(static_cast<int32_t>(*delta));
    data.ob_idx.push_back(static_cast<int32_t>(*count));
  }
  if (total != *moves) return std::nullopt;
  for (int64_t i = 0; i < *moves; ++i) {
    const auto move = reader.Next();
    // The range test comes first: it rejects a missing number before the dereference and a large
    // one before the cast could wrap it into a valid move.
    if (!InRange(move, 1, std::numeric_limits<int16_t>::max()) ||
        !IsValidBookMove(static_cast<int16_t>(*move))) {
      return std::nullopt;
    }
    data.ob_moves.push_back(static_cast<int16_t>(*move));
  }
  if (!reader.AtEnd()) return std::nullopt;
  return data;
}

}  // namespace Orlek::Chess::Engine
