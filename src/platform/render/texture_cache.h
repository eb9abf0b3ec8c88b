#pragma once
// Textures by the name a material or sprite gives: "" is plain white; the made
// images of procedural_textures.h ("glyph:white_king", "blob:shadow", "arrow");
// a name "glyph:X" is one character of the text font drawn white on transparent
// (X is the character itself, "U+265A" or a decimal code point); an absolute
// path is an image file there; any other name is an image file of the assets
// folder (the name as given, or with ".png"). A name that resolves to nothing is
// logged once and drawn white.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/gl_texture.h"

namespace platform {

class FontLibrary;

class TextureCache {
 public:
  static constexpr int kGlyphPixels = 128;

  explicit TextureCache(FontLibrary& fonts);
  const GlTexture& Get(const std::string& name);
  const GlTexture& White() { return Get(""); }

 private:
  SurfacePtr Make(const std::string& name);

  FontLibrary& fonts_;
  std::unordered_map<std::string, std::unique_ptr<GlTexture>> textures_;
};

// The code point a "glyph:" texture name stands for, or 0 when it names none.
char32_t GlyphCodePoint(const std::string& name);
// One character of the fonts drawn white, centred on a transparent square of
// pixels x pixels, so that it keeps its proportions on a square quad; null when
// no font can draw it.
SurfacePtr GlyphImage(FontLibrary& fonts, char32_t code_point, int pixels);

}  // namespace platform
