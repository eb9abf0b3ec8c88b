// The icons atlas against the installed fonts: every icon sprite names a glyph
// that one of the interface's fonts draws, and the renderer's glyph image of it
// has ink.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/icons_atlas.h"
#include "platform/render/font_library.h"
#include "platform/render/texture_cache.h"

namespace platform {
namespace {

class IconGlyphTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
  static void TearDownTestSuite() { TTF_Quit(); }

  static int InkPixels(SDL_Surface* s) {
    int n = 0;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) n += row[x * 4 + 3] > 128 ? 1 : 0;
    }
    return n;
  }
};

TEST_F(IconGlyphTable, EveryIconSpriteIsAGlyphAFontDrawsWithInk) {
  if (FindFontFile("Material Icons").empty()) GTEST_SKIP() << "the icon font is missing (scripts/install-deps)";
  FontLibrary fonts;
  std::set<std::string> names;
  for (const IconGlyph& icon : ::IconGlyphs()) {
    SCOPED_TRACE(icon.sprite);
    EXPECT_TRUE(names.insert(icon.sprite).second) << "listed twice";
    TTF_Font* font = fonts.FontFor(icon.code_point, 32);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(icon.code_point)));
    SurfacePtr image = GlyphImage(fonts, icon.code_point, 32);
    ASSERT_TRUE(image);
    SDL_LockSurface(image.get());
    const int ink = InkPixels(image.get());
    SDL_UnlockSurface(image.get());
    // More than a dot, less than a filled square: a drawn shape.
    EXPECT_GT(ink, 24);
    EXPECT_LT(ink, 32 * 32 * 9 / 10);
  }
}

}  // namespace
}  // namespace platform
