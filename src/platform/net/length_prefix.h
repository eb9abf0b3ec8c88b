#pragma once
// TCP frames: a 4-byte little-endian length, then that many bytes, at most
// kMaxFrameBytes. A larger length means a broken or hostile peer.
#include <array>
#include <cstdint>
#include <string>

#include "platform/net/remote_call.h"

namespace platform::net {

using LengthHeader = std::array<uint8_t, 4>;

inline LengthHeader EncodeLength(size_t size) {
  return {static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16),
          static_cast<uint8_t>(size >> 24)};
}

inline uint32_t DecodeLength(const LengthHeader& h) {
  return static_cast<uint32_t>(h[0]) | static_cast<uint32_t>(h[1]) << 8 | static_cast<uint32_t>(h[2]) << 16 |
         static_cast<uint32_t>(h[3]) << 24;
}

inline bool LengthAllowed(uint32_t size) { return size > 0 && size <= kMaxFrameBytes; }

inline std::string WithLength(const std::string& frame) {
  const LengthHeader h = EncodeLength(frame.size());
  std::string out(h.begin(), h.end());
  return out + frame;
}

}  // namespace platform::net
