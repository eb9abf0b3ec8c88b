#pragma once
// A chat line as it may be shown or relayed: the lobby shows lines cleaned this
// way and the stand-in server relays nothing else.
#include <cstddef>
#include <string>
#include <string_view>

namespace online {

inline constexpr size_t kChatLineLength = 200;

// Control characters dropped, damaged UTF-8 repaired, cut to a line's length.
std::string CleanChatLine(std::string_view line);

}  // namespace online
