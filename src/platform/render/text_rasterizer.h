#pragma once
// Lays out and rasterises label text into an image: lines split at '\n', colour
// runs drawn in their colours, each code point with the first font that has it,
// an optional outline, lines aligned left, centred or right.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/color_markup.h"
#include "platform/core/vector2.h"
#include "platform/render/gl_texture.h"

namespace platform {

class FontLibrary;

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  int pixel_size = 24;
  Color color = Color::White();          // of runs that set none
  std::optional<Color> outline;          // drawn around the glyphs when set
  TextAlign align = TextAlign::Center;
  bool operator==(const TextStyle&) const = default;
};

// One stretch of a line drawn in one colour.
struct TextSegment {
  std::string text;
  Color color;
  bool operator==(const TextSegment&) const = default;
};
using TextLine = std::vector<TextSegment>;

// The runs cut into lines at '\n', each run in its own colour or the base one; an
// empty line stays as an empty list so that blank lines keep their height.
std::vector<TextLine> SplitTextLines(const std::vector<MarkupRun>& runs, Color base);

// The size the text takes at a pixel size: widest line by the lines' height,
// outline not included.
Vector2 MeasureText(FontLibrary& fonts, const std::vector<MarkupRun>& runs, int pixel_size);

// An RGBA image of the text, or null when there is nothing to draw or no font.
SurfacePtr RasterizeText(FontLibrary& fonts, const std::vector<MarkupRun>& runs, const TextStyle& style);

// The next code point of UTF-8 text at pos, advancing pos; a byte that starts no
// valid sequence is taken as itself.
char32_t NextCodePoint(const std::string& text, size_t& pos);

}  // namespace platform
