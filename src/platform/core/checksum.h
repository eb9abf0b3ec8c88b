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

}  // namespace platform
