#pragma once
// The table of numeric annotation glyphs a PGN text writes as "$" and a number:
// one text of entries, each the number in square brackets and its meaning,
// ended by "[xyz]".
#include <string>

namespace string_square {

// The whole table text, built anew.
std::string ss_NAGs_define();
// The table, built on first use.
const std::string& ss_NAGs();
// The meaning of a glyph, or "Nag:" and its number when the table lacks it.
std::string GlyphMeaning(int code);

}  // namespace string_square
