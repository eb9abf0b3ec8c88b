/*
 * Paints small RGBA images on the CPU, each starting from a transparent white square. The blob and
 * the arrow compute alpha per pixel from smooth ramps, while piece icons layer font glyphs in two
 * colours. ChessGlyphFor turns a name into the code points that ChessGlyphImage draws.
 */
#include "platform/render/procedural_textures.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/render/font_library.h"

namespace platform {
namespace {

// The order follows the Unicode chess block, as the index is added to the code points.
constexpr const char* kPieceNames[] = {"king", "queen", "rook", "bishop", "knight", "pawn"};

SurfacePtr Blank(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (s) SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
  return s;
}

// Rows are stepped by pitch, which may exceed w * 4; x and y must lie inside the surface, as
// nothing is checked here.
void SetPixel(SDL_Surface* s, int x, int y, Uint8 alpha) {
  auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
  p[0] = p[1] = p[2] = 255;
  p[3] = alpha;
}

// Eases from 0 at edge0 to 1 at edge1 with flat ends; Smooth(0.2, 1.0, 0.6) has t = 0.5 and gives
// 0.5.
float Smooth(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// One glyph centred on the square image, blended over what is there.
void DrawGlyph(SDL_Surface* out, TTF_Font* font, char32_t cp, SDL_Color color) {
  SurfacePtr glyph(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), color));
  if (!glyph) return;
  SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_BLEND);
  SDL_Rect at{(out->w - glyph->w) / 2, (out->h - glyph->h) / 2, glyph->w, glyph->h};
  SDL_BlitSurface(glyph.get(), nullptr, out, &at);
}

}  // namespace

// "glyph:black_knight" matches index 4 and gives U+265E and U+2658 with white false; an unknown
// piece gives nullopt.
std::optional<ChessGlyph> ChessGlyphFor(const std::string& name) {
  for (bool white : {true, false}) {
    const std::string prefix = std::string("glyph:") + (white ? "white_" : "black_");
    if (name.rfind(prefix, 0) != 0) continue;
    const std::string piece = name.substr(prefix.size());
    for (char32_t i = 0; i < 6; ++i) {
      if (piece == kPieceNames[i]) return ChessGlyph{0x265A + i, 0x2654 + i, white};
    }
  }
  return std::nullopt;
}

SurfacePtr BlobImage(int pixels) {
  SurfacePtr s = Blank(pixels, pixels);
  if (!s) return s;
  const float c = (static_cast<float>(pixels) - 1.0f) * 0.5f;
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      // Distance from the centre in units of half the width: alpha is full up to 0.2, about half
      // at 0.6, and zero from 1.0, so the corners stay clear.
      float r = std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) / c;
      SetPixel(s.get(), x, y, static_cast<Uint8>(255.0f * (1.0f - Smooth(0.2f, 1.0f, r))));
    }
  }
  return s;
}

SurfacePtr ArrowImage(int pixels) {
  SurfacePtr s = Blank(pixels, pixels);
  if (!s) return s;
  for (int y = 0; y < pixels; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(pixels);
    const float band = 1.0f - Smooth(0.3f, 0.45f, std::fabs(v - 0.5f));
    for (int x = 0; x < pixels; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(pixels);
      // Opaque for u from 0.18 to 0.82 and clear beyond 0.08 and 0.92, so both ends are
      // transparent and repeated tiles show gaps.
      const float dash = 1.0f - Smooth(0.32f, 0.42f, std::fabs(u - 0.5f));
      SetPixel(s.get(), x, y, static_cast<Uint8>(255.0f * band * dash));
    }
  }
  return s;
}

SurfacePtr ChessGlyphImage(FontLibrary& fonts, const ChessGlyph& glyph, int pixels) {
  TTF_Font* font = fonts.FontFor(glyph.filled, pixels * 7 / 8);
  SurfacePtr out = Blank(pixels, pixels);
  if (!font || !out) return nullptr;
  const SDL_Color light{245, 240, 228, 255}, dark{28, 26, 24, 255};
  if (glyph.white) {
    // A light body inside the dark contour of the same piece.
    DrawGlyph(out.get(), font, glyph.filled, light);
    // Drawn second, or the filled body would cover the contour.
    DrawGlyph(out.get(), font, glyph.outline, dark);
  } else {
    // A dark body with a thin light rim, so it stands out on dark squares.
    TTF_SetFontOutline(font, std::max(1, pixels / 48));
    SurfacePtr rim(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(glyph.filled), light));
    // The outline is a setting of the font itself, so it must be cleared before the body is drawn,
    // or the body would be as wide as the rim and hide it.
    TTF_SetFontOutline(font, 0);
    if (rim) {
      SDL_SetSurfaceBlendMode(rim.get(), SDL_BLENDMODE_BLEND);
      SDL_Rect at{(pixels - rim->w) / 2, (pixels - rim->h) / 2, rim->w, rim->h};
      SDL_BlitSurface(rim.get(), nullptr, out.get(), &at);
    }
    DrawGlyph(out.get(), font, glyph.filled, dark);
  }
  return out;
}

}  // namespace platform
