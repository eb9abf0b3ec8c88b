/*
 * Text is laid out in two cuts: runs become lines, then each line becomes pieces that share one
 * font and one colour, because SDL_ttf renders one font and colour per call. RasterizeText renders
 * the pieces of all lines first, since the widest line decides the image size, and only then
 * copies them into place. MeasureText goes through the same cuts but adds up sizes without
 * rendering. Line height comes from the primary font alone, so a fallback font never changes the
 * spacing.
 */
#include "platform/render/text_rasterizer.h"

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/render/font_library.h"

namespace platform {
namespace {

SDL_Color ToSdl(Color c) {
  // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128. The
  // clamp keeps values outside 0 to 1 from wrapping in the byte.
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A stretch of one segment that one font draws.
struct FontPiece {
  std::string text;
  TTF_Font* font;
  Color color;
};

std::vector<FontPiece> SplitByFont(FontLibrary& fonts, const TextLine& line, int size) {
  std::vector<FontPiece> pieces;
  for (const TextSegment& segment : line) {
    size_t pos = 0;
    while (pos < segment.text.size()) {
      size_t start = pos;
      TTF_Font* font = fonts.FontFor(NextCodePoint(segment.text, pos), size);
      // pos has already moved past the code point, so one that no font can draw is dropped and the
      // loop still ends.
      if (!font) continue;
      // Neighbouring segments of equal colour and font also merge here, which saves a render call.
      if (!pieces.empty() && pieces.back().font == font && pieces.back().color == segment.color) {
        pieces.back().text.append(segment.text, start, pos - start);
      } else {
        pieces.push_back({segment.text.substr(start, pos - start), font, segment.color});
      }
    }
  }
  return pieces;
}

// One rendered line: its pieces as images, side by side.
struct LineImage {
  std::vector<SurfacePtr> fills, outlines;
  int width = 0;
};

LineImage RenderLine(FontLibrary& fonts, const TextLine& line, const TextStyle& style, int outline_px) {
  LineImage image;
  for (FontPiece& piece : SplitByFont(fonts, line, style.pixel_size)) {
    Color fill = piece.color;
    fill.a *= style.color.a;
    SurfacePtr surface(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), ToSdl(fill)));
    if (!surface) continue;
    if (outline_px > 0) {
      // The outline is a setting of the font itself, which later pieces may share, so it goes back
      // to 0 before the next fill is rendered.
      TTF_SetFontOutline(piece.font, outline_px);
      // A failed outline is stored as null rather than skipped, so that outlines[k] keeps
      // belonging to fills[k]; Blit ignores the null.
      image.outlines.emplace_back(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), ToSdl(*style.outline)));
      TTF_SetFontOutline(piece.font, 0);
    }
    image.width += surface->w;
    image.fills.push_back(std::move(surface));
  }
  return image;
}

void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y, bool blend) {
  if (!src) return;
  SDL_SetSurfaceBlendMode(src, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_Rect at{x, y, src->w, src->h};
  SDL_BlitSurface(src, nullptr, dst, &at);
}

}  // namespace

char32_t NextCodePoint(const std::string& text, size_t& pos) {
  const auto decoded = Utf8DecodeAt(text, pos);
  // Consuming one byte here keeps a broken sequence from stalling the caller's loop. The cast
  // avoids sign extension: byte 0xE9 becomes 233. Callers pass a pos inside the text.
  if (!decoded) return static_cast<unsigned char>(text[pos++]);
  pos += decoded->length;
  return decoded->code_point;
}

std::vector<TextLine> SplitTextLines(const std::vector<MarkupRun>& runs, Color base) {
  // There is at least one line, even without runs. A line may continue over several runs, and
  // "a\n" gives two lines, the second empty.
  std::vector<TextLine> lines(1);
  for (const MarkupRun& run : runs) {
    Color color = run.color.value_or(base);
    size_t start = 0;
    while (start <= run.text.size()) {
      size_t end = run.text.find('\n', start);
      std::string part = run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!part.empty()) lines.back().push_back({std::move(part), color});
      if (end == std::string::npos) break;
      lines.emplace_back();
      start = end + 1;
    }
  }
  return lines;
}

Vector2 MeasureText(FontLibrary& fonts, const std::vector<MarkupRun>& runs, int pixel_size) {
  TTF_Font* primary = fonts.Primary(pixel_size);
  if (!primary) return {};
  const std::vector<TextLine> lines = SplitTextLines(runs, Color::White());
  int widest = 0;
  for (const TextLine& line : lines) {
    int width = 0;
    for (const FontPiece& piece : SplitByFont(fonts, line, pixel_size)) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(piece.font, piece.text.c_str(), &w, &h) == 0) width += w;
    }
    widest = std::max(widest, width);
  }
  return {static_cast<float>(widest), static_cast<float>(TTF_FontLineSkip(primary) * static_cast<int>(lines.size()))};
}

SurfacePtr RasterizeText(FontLibrary& fonts, const std::vector<MarkupRun>& runs, const TextStyle& style) {
  TTF_Font* primary = fonts.Primary(style.pixel_size);
  if (!primary) return nullptr;
  // A sixteenth of the text size but at least one pixel: 24 gives 1, 48 gives 3. A fully
  // transparent outline counts as none.
  const int outline_px = style.outline && style.outline->a > 0 ? std::max(1, style.pixel_size / 16) : 0;
  std::vector<LineImage> lines;
  int width = 0;
  for (const TextLine& line : SplitTextLines(runs, style.color)) {
    lines.push_back(RenderLine(fonts, line, style, outline_px));
    width = std::max(width, lines.back().width);
  }
  const int line_height = TTF_FontLineSkip(primary);
  // Tested before the outline margin is added, or text without any drawn glyph would still yield
  // an image.
  if (width == 0) return nullptr;
  width += 2 * outline_px;
  const int height = line_height * static_cast<int>(lines.size()) + 2 * outline_px;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  SDL_FillRect(out.get(), nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    const LineImage& line = lines[i];
    int x = outline_px;
    // The free space excludes the margins. With a width of 104, an outline of 2 and a line of 60,
    // 40 pixels are free: centred text starts at 22, right-aligned text at 42.
    if (style.align == TextAlign::Center) x += (width - 2 * outline_px - line.width) / 2;
    if (style.align == TextAlign::Right) x += width - 2 * outline_px - line.width;
    const int y = outline_px + line_height * static_cast<int>(i);
    for (size_t k = 0; k < line.fills.size(); ++k) {
      // The outline image is larger by outline_px on each side, hence the shift. It is blended
      // because it can overlap the piece before it, whose pixels a plain copy would wipe out.
      if (k < line.outlines.size()) Blit(line.outlines[k].get(), out.get(), x - outline_px, y - outline_px, true);
      // Without an outline the glyphs are copied as they are, so their soft edges
      // keep their colour instead of darkening against the transparent background.
      Blit(line.fills[k].get(), out.get(), x, y, outline_px > 0);
      x += line.fills[k]->w;
    }
  }
  return out;
}

}  // namespace platform
