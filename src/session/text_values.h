#pragma once
// Strict parsers for numbers and flags that arrive as text (stored time stamps,
// the server's registration answer): the whole text must be the value, or the
// result is empty.
#include <cstdint>
#include <optional>
#include <string_view>

namespace text_values {

// Decimal with an optional sign, within the signed 64-bit range.
std::optional<int64_t> ParseInt64(std::string_view text);
// Decimal with an optional sign, within the signed 32-bit range.
std::optional<int> ParseInt(std::string_view text);
// Decimal with an optional sign and an optional point ("12", "-0.5", "3."): no
// exponent, no infinity or not-a-number, and a finite single-precision result.
std::optional<float> ParseFloat(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace text_values
