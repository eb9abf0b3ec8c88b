#pragma once
// UTF-8 text measured and cut in code points, never inside a multi-byte sequence.
// A byte that does not start a valid sequence counts as one code point, so damaged
// text is measured and cut predictably instead of being rejected.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Number of code points.
size_t Utf8Length(std::string_view text);
// True when the text is well-formed UTF-8 (no overlong forms, no surrogates).
bool Utf8IsValid(std::string_view text);
// One code point and the bytes its sequence takes.
struct Utf8CodePoint {
  char32_t code_point;
  size_t length;
};
// The code point whose sequence starts at text[at]; none when no valid sequence
// starts there (overlong forms, surrogates and cut sequences included).
std::optional<Utf8CodePoint> Utf8DecodeAt(std::string_view text, size_t at);
// Well-formed UTF-8: every byte that starts no valid sequence becomes U+FFFD.
std::string Utf8Repaired(std::string_view text);
// The code points from start, at most count of them.
std::string Utf8Substring(std::string_view text, size_t start, size_t count = std::string::npos);
// The first max_code_points code points.
inline std::string Utf8Cut(std::string_view text, size_t max_code_points) {
  return Utf8Substring(text, 0, max_code_points);
}
// Cut or padded on the right to exactly width code points.
std::string Utf8PadRight(std::string_view text, size_t width, char pad = ' ');
// Cut on the right, or padded on the left, to exactly width code points.
std::string Utf8PadLeft(std::string_view text, size_t width, char pad = ' ');
// The ASCII letters upper-cased; every other byte, and so every multi-byte
// sequence, stays as it is.
std::string AsciiUpper(std::string_view text);

}  // namespace platform
