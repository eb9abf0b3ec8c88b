#pragma once
// The atlas of icon sprites: buttons' pictures, state marks and markers, each
// one glyph of the interface's fonts (the Material Icons font for most, the text
// font's chess glyphs for the knights), drawn in the sprite's colour at the size
// of its box. This table is the one place that says which glyph a sprite shows.
#include <string>
#include <vector>

inline constexpr const char* kIconsAtlas = "atlas_icons";

struct IconGlyph {
  const char* sprite;
  char32_t code_point;
};

// Every icon sprite with its glyph, in atlas order.
const std::vector<IconGlyph>& IconGlyphs();
// Registers the atlas on the current device.
void RegisterIconsAtlas();
