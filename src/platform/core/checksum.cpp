/*
 * Computes a table-driven CRC-32, writes it as text and compares two check texts, telling a single
 * flipped bit from other differences.
 */
#include "platform/core/checksum.h"

#include <array>
#include <cstdio>

namespace platform {
namespace {

constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

// Inverting on entry and exit lets a result be passed back in: the crc of "a" given with "b"
// yields that of "ab".
uint32_t Crc32(std::string_view text, uint32_t crc) {
  crc = ~crc;
  for (char ch : text) crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

std::string Crc32Text(uint32_t crc) {
  // Eight digits, zero-padded, and the terminator: 0x1a becomes "0000001a".
  char text[9];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(crc));
  return text;
}

CheckMatch CompareCheck(std::string_view expected, std::string_view stored) {
  if (expected == stored) return CheckMatch::kSame;
  if (expected.size() != stored.size()) return CheckMatch::kDifferent;
  int bits = 0;
  for (size_t i = 0; i < expected.size(); ++i) {
    bits += __builtin_popcount(static_cast<unsigned char>(expected[i] ^ stored[i]));
  }
  // '0' against '1' differs in one bit, '1' against '2' in two.
  return bits == 1 ? CheckMatch::kOneBitApart : CheckMatch::kDifferent;
}

}  // namespace platform
