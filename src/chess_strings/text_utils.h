#pragma once
// The text helpers the string-square library is written with. Every character
// access is bounds-checked: reading past either end gives a value that names no
// character instead of touching memory outside the text.
#include <string>
#include <string_view>

namespace string_square {

// The character at i, or '\0' outside the text.
char CharAt(std::string_view text, size_t i);
// The code of the character at i (0..255), or -1 outside the text.
int charCodeAt(std::string_view text, size_t i);
// The one-character text of a code 0..255; "" for any other code.
std::string fromCharCode(int code);
// The number the text starts with (decimal digits only), or 0 unless it starts
// with a digit; digits past the ninth are ignored, so the value always fits.
int parseInt(std::string_view text);
// Every occurrence of `from` replaced by `to`, in one pass from the left: text
// the replacement brings in is not searched again, so it always ends.
std::string ss_ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace string_square
