/*
 * Filters bytes first and repairs the UTF-8 next, so the final cut works on well-formed text.
 */
#include "protocol/chat_line.h"

#include "platform/core/utf8.h"

namespace online {

std::string CleanChatLine(std::string_view line) {
  std::string kept;
  for (const char c : line) {
    // Unsigned, because a negative char would fail the 0x20 test and non-ASCII letters would be
    // lost.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) kept.push_back(c);
  }
  return platform::Utf8Cut(platform::Utf8Repaired(kept), kChatLineLength);
}

}  // namespace online
