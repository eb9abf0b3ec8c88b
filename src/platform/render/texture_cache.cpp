/*
 * Get answers from the map and calls Make only for a new name. Make tries the forms of a name in a
 * fixed order, from generated images through single characters to image files, and returns null
 * when none fits. Get then stores a white pixel under that name, so neither the search nor the
 * warning repeats. Entries are not removed, so a returned reference lasts as long as the cache.
 */
#include "platform/render/texture_cache.h"

#include <SDL2/SDL_image.h>

#include <charconv>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/render/font_library.h"
#include "platform/render/procedural_textures.h"
#include "platform/render/text_rasterizer.h"
#include "platform/runtime/resources.h"

namespace platform {
namespace {

constexpr std::string_view kGlyphPrefix = "glyph:";
constexpr std::string_view kBlobPrefix = "blob:";
constexpr std::string_view kArrow = "arrow";

SurfacePtr WhitePixel() {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  return s;
}

}  // namespace

SurfacePtr GlyphImage(FontLibrary& fonts, char32_t code_point, int pixels) {
  // Seven eighths of the square leaves room around the character: 128 pixels give a font size of
  // 112.
  TTF_Font* font = fonts.FontFor(code_point, pixels * 7 / 8);
  if (!font) return nullptr;
  SurfacePtr glyph(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(code_point), {255, 255, 255, 255}));
  if (!glyph) return nullptr;
  SurfacePtr square(SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_RGBA32));
  if (!square) return nullptr;
  // Transparent but white, so filtering across the glyph's edge mixes in no dark colour.
  SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 255, 255, 255, 0));
  // A plain copy carries the glyph's alpha over unchanged.
  SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
  // A glyph larger than the square gets a negative offset and is clipped by SDL: 140 in 128 starts
  // at -6.
  SDL_Rect at{(pixels - glyph->w) / 2, (pixels - glyph->h) / 2, glyph->w, glyph->h};
  SDL_BlitSurface(glyph.get(), nullptr, square.get(), &at);
  return square;
}

// "glyph:U+41" and "glyph:65" both give 65, while "glyph:7" is the character 7 itself, because a
// lone digit is not read as a number.
char32_t GlyphCodePoint(const std::string& name) {
  if (name.rfind(kGlyphPrefix, 0) != 0) return 0;
  std::string rest = name.substr(kGlyphPrefix.size());
  if (rest.empty()) return 0;
  uint32_t value = 0;
  const char* first = rest.data();
  const char* last = rest.data() + rest.size();
  int base = 10;
  if (rest.size() > 2 && (rest[0] == 'U' || rest[0] == 'u') && rest[1] == '+') {
    first += 2;
    base = 16;
  }
  if (base == 16 || (rest.size() > 1 && rest[0] >= '0' && rest[0] <= '9')) {
    auto [end, ec] = std::from_chars(first, last, value, base);
    // The whole rest must be digits, so "12ab" gives 0, as do overflow and values past the last
    // Unicode code point.
    return ec == std::errc() && end == last && value > 0 && value <= 0x10FFFF ? value : 0;
  }
  size_t pos = 0;
  char32_t cp = NextCodePoint(rest, pos);
  // Anything longer than one code point is not a character name.
  return pos == rest.size() ? cp : 0;
}

TextureCache::TextureCache(FontLibrary& fonts) : fonts_(fonts) {}

const GlTexture& TextureCache::Get(const std::string& name) {
  auto it = textures_.find(name);
  if (it == textures_.end()) {
    SurfacePtr image = Make(name);
    if (!image) {
      Log::Warning("Texture not found: " + name);
      image = WhitePixel();
    }
    it = textures_.emplace(name, std::make_unique<GlTexture>(image.get())).first;
  }
  return *it->second;
}

SurfacePtr TextureCache::Make(const std::string& name) {
  if (name.empty()) return WhitePixel();
  // Asked before the general "glyph:" branch, because names such as "glyph:white_king" share that
  // prefix and GlyphCodePoint would reject them.
  if (auto piece = ChessGlyphFor(name)) return ChessGlyphImage(fonts_, *piece, kGlyphPixels);
  if (name.rfind(kBlobPrefix, 0) == 0) return BlobImage(kGlyphPixels);
  if (name == kArrow) return ArrowImage(kGlyphPixels);
  if (name.rfind(kGlyphPrefix, 0) == 0) {
    char32_t cp = GlyphCodePoint(name);
    return cp ? GlyphImage(fonts_, cp, kGlyphPixels) : nullptr;
  }
  // Images made at build time are named by their absolute path.
  if (std::filesystem::path(name).is_absolute()) return SurfacePtr{IMG_Load(name.c_str())};
  // A candidate that is found but fails to load does not end the search; the next one is still
  // tried.
  for (const std::string& candidate : {name, name + ".png"}) {
    if (auto path = Resources::PathOf(candidate)) {
      if (SurfacePtr image{IMG_Load(path->c_str())}) return image;
    }
  }
  return nullptr;
}

}  // namespace platform
