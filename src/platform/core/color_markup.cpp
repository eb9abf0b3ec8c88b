/*
 * Scans label text once from left to right and cuts it into runs at colour tags. Open colours form
 * a stack whose top colours the text being gathered. A tag flushes that text before it changes the
 * stack, so a run keeps the colour it was read under.
 */
#include "platform/core/color_markup.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr size_t kColorTagLength = 8;  // "[rrggbb]"

// A colour tag at the start of text, if there is one.
std::optional<Color> ColorTagAt(std::string_view text) {
  if (text.size() < kColorTagLength || text[0] != '[' || text[7] != ']') return std::nullopt;
  // Six characters that are not all hex digits give no colour, so "[button]" stays text.
  return ParseHexColor(text.substr(1, 6));
}

bool CloseTagAt(std::string_view text) { return text.substr(0, 3) == "[-]"; }

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6) return std::nullopt;
  float channel[3];
  for (int i = 0; i < 3; ++i) {
    int hi = HexDigit(hex[static_cast<size_t>(2 * i)]);
    int lo = HexDigit(hex[static_cast<size_t>(2 * i + 1)]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channel[0], channel[1], channel[2], 1.0f};
}

std::string HexColor(Color color) {
  auto byte = [](float v) {
    float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    // Rounding, not truncating, lets a parsed byte come back unchanged; clamping keeps each to two
    // digits.
    return static_cast<unsigned>(std::lround(clamped * 255.0f));
  };
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b));
  return buffer;
}

std::vector<MarkupRun> ParseColorMarkup(std::string_view text) {
  std::vector<MarkupRun> runs;
  std::vector<Color> open;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    std::optional<Color> color;
    if (!open.empty()) color = open.back();
    runs.push_back({std::move(current), color});
    // A moved-from string has unspecified contents, so it must be emptied before reuse.
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    std::string_view rest = text.substr(i);
    if (auto color = ColorTagAt(rest)) {
      flush();
      open.push_back(*color);
      i += kColorTagLength;
    } else if (CloseTagAt(rest)) {
      flush();
      // A close tag with nothing open is still removed and still splits: "a[-]b" gives two
      // uncoloured runs.
      if (!open.empty()) open.pop_back();
      i += 3;
    } else {
      // Only one character is given up, so in "[[ff0000]" the second bracket still starts a tag.
      current.push_back(text[i++]);
    }
  }
  flush();
  return runs;
}

std::string StripColorMarkup(std::string_view text) {
  std::string out;
  for (const MarkupRun& run : ParseColorMarkup(text)) out += run.text;
  return out;
}

}  // namespace platform
