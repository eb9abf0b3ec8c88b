#pragma once
// How a label's text is fitted into its box: the font steps down from its size
// until the text fits, but never below the least readable size; text still too
// wide at that size is cut, each line ending in an ellipsis.
#include <functional>
#include <vector>

#include "platform/core/color_markup.h"
#include "platform/core/vector2.h"

namespace platform {

// The printed size of coloured runs at a font size, in the same units.
using UITextMeasure = std::function<Vector2(const std::vector<MarkupRun>& runs, int font_size)>;

struct UILabelFit {
  int fontSize = 0;
  std::vector<MarkupRun> runs;
  // Some text was cut away.
  bool cut = false;
  // The printed size of the fitted text.
  Vector2 size;
  bool operator==(const UILabelFit&) const = default;
};

inline constexpr const char* kEllipsis = "\u2026";
// The height of a line of text by font size, as fonts print it.
inline constexpr float kLineHeightPerFontSize = 1.2f;

// The text at the largest size from max(font_size, least_size) down to
// least_size whose printed size fits the box, cut when none fits in width.
UILabelFit FitText(const std::vector<MarkupRun>& runs, int font_size, int least_size, Vector2 box,
                   const UITextMeasure& measure);

// A measure without fonts: about 0.55 x font size per code point (a full font
// size for the wide letters of Chinese and Japanese) and 1.2 x font size per line.
Vector2 EstimateTextSize(const std::vector<MarkupRun>& runs, int font_size);

}  // namespace platform
