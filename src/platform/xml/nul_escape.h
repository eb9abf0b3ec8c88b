#pragma once
// XML cannot carry a NUL character. Text that holds one is written with every NUL
// as "\0" and every backslash as "\\", on an element marked escaped="nul"; all
// other text is written as it stands, so files without NULs look as they always did.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kEscapedAttribute = "escaped";
inline constexpr const char* kNulEscaped = "nul";

bool HasNul(std::string_view text);
std::string EscapeNul(std::string_view text);
// None when the text holds a backslash that starts no escape.
std::optional<std::string> UnescapeNul(std::string_view text);

}  // namespace platform
