#pragma once
// Images the game names instead of shipping files: soft round blobs for shadows
// and smoke ("blob:<anything>"), a dashed band for the move arrow ("arrow"), and
// chess piece icons from the font's chess glyphs ("glyph:white_king",
// "glyph:black_pawn", ...): a filled glyph with a contrasting contour, so both
// colours read on either square.
#include <optional>
#include <string>

#include "platform/render/gl_texture.h"

namespace platform {

class FontLibrary;

struct ChessGlyph {
  char32_t filled;   // U+265A..U+265F
  char32_t outline;  // U+2654..U+2659, the same piece drawn as a contour
  bool white;
};

// The piece a "glyph:<white|black>_<piece>" name stands for.
std::optional<ChessGlyph> ChessGlyphFor(const std::string& name);

// A white disc whose alpha falls off smoothly to the rim.
SurfacePtr BlobImage(int pixels);
// A band across v with soft edges, cut into dashes along u, so that a texture
// scale along the arrow's length repeats the dashes instead of stretching them.
SurfacePtr ArrowImage(int pixels);
// A piece icon on a square transparent image.
SurfacePtr ChessGlyphImage(FontLibrary& fonts, const ChessGlyph& glyph, int pixels);

}  // namespace platform
