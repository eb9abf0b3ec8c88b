#pragma once
// CRC-32 (the common reflected polynomial 0xEDB88320) of a text, to tell a stored
// value that a flipped bit changed from the one that was written.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

uint32_t Crc32(std::string_view text, uint32_t crc = 0);
// Eight lower-case hex digits.
std::string Crc32Text(uint32_t crc);

// How a stored check text compares with the one its contents give. One bit apart:
// the stored check itself was hit and the contents are intact (damaged contents
// give such a check about once in a hundred million).
enum class CheckMatch { kSame, kOneBitApart, kDifferent };
CheckMatch CompareCheck(std::string_view expected, std::string_view stored);

}  // namespace platform
