#pragma once
// Colour markup of label text: "[rrggbb]" (six hex digits) opens a coloured run and
// "[-]" closes the innermost open one. Runs nest; any other bracketed text is
// ordinary text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace platform {

struct MarkupRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  bool operator==(const MarkupRun&) const = default;
};

// The text split into runs of one colour each; empty runs are left out.
std::vector<MarkupRun> ParseColorMarkup(std::string_view text);
// The text without its colour tags.
std::string StripColorMarkup(std::string_view text);
// "rrggbb" (six hex digits) as an opaque colour; none for anything else.
std::optional<Color> ParseHexColor(std::string_view hex);
// The colour's six lower-case hex digits, as markup writes it.
std::string HexColor(Color color);

}  // namespace platform
