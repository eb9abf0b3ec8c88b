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
// Replaces `from` by `to` until `from` no longer occurs ("aaaa", "aa", "a" gives
// "a"). When `to` itself holds `from` that would never end, so then it makes a
// single pass from the left and leaves what the replacement brought in; passes
// are also bounded, for replacements that keep meeting at the joins.
std::string ss_ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The text as HTML with every web address (http://, https:// or www.) turned
// into a link labelled "link»"; everything else is escaped, so no outside text
// can add markup of its own.
std::string ss_ReplUrl(std::string_view text);
// The text between "[tag]" and the next "[/tag]", or "" when either is missing.
std::string ss_get_tag(std::string_view str, std::string_view tag);

}  // namespace string_square
