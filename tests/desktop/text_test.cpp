/*
 * Checks text on its way from markup to pixels, and the choice of a sound for a clip name. The
 * layout tests work on strings alone: coloured runs are split into lines, bytes into code points,
 * and glyph names into characters. RasterizeTest draws with the system's fonts into surfaces in
 * memory and counts pixels by colour instead of comparing pictures, so the exact shape of a font
 * does not matter.
 */
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/host/desktop_audio.h"
#include "platform/render/font_library.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/texture_cache.h"

namespace platform {
namespace {

// The red run contains a line break, so it is cut into e4 on the first line and Next on the
// second, and both halves stay red until [-] returns to the base colour.
TEST(TextLayoutTest, SplitsLinesAndKeepsRunColours) {
  const Color base(1, 1, 1), red(1, 0, 0);
  auto lines = SplitTextLines(ParseColorMarkup("Move [ff0000]e4\nNext[-] line\n\nend"), base);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], (TextLine{{"Move ", base}, {"e4", red}}));
  EXPECT_EQ(lines[1], (TextLine{{"Next", red}, {" line", base}}));
  EXPECT_TRUE(lines[2].empty());  // a blank line keeps its place
  EXPECT_EQ(lines[3], (TextLine{{"end", base}}));
}

// The input mixes characters of one, two and three bytes, then FF, which never occurs in UTF-8,
// and the first two bytes of a three-byte character.
TEST(TextLayoutTest, CodePointsAndGlyphNames) {
  const std::string text = "a\xD0\x96\xE5\x9B\xBD\xE2\x99\x94\xFF\xE2\x99";
  std::vector<char32_t> got;
  // NextCodePoint moves pos itself and has to advance by at least one byte even on bad input, or
  // this loop would not end.
  for (size_t pos = 0; pos < text.size();) got.push_back(NextCodePoint(text, pos));
  // A stray byte and a cut sequence come out byte by byte, never past the end.
  EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'Ж', U'国', U'♔', 0xFF, 0xE2, 0x99}));

  // After the prefix comes the character itself, U+ with hex digits, or a decimal number. A single
  // digit stands for itself, so glyph:7 is the character 7 and not code point 7. The answer 0
  // means no glyph, as for U+110000, one past the last Unicode code point.
  const std::pair<const char*, char32_t> names[] = {
      {"glyph:\xE2\x99\x9A", 0x265A}, {"glyph:U+265A", 0x265A}, {"glyph:u+2654", 0x2654},
      {"glyph:9812", 9812},           {"glyph:7", U'7'},         {"glyph:", 0},
      {"glyph:U+", 0},                {"glyph:12ab", 0},         {"glyph:ab", 0},
      {"glyph:U+110000", 0},          {"board_wood", 0},
  };
  for (auto [name, code_point] : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GlyphCodePoint(name), code_point);
  }
}

// Real fonts from the system, without a window.
class RasterizeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
  static void TearDownTestSuite() { TTF_Quit(); }

  // Counts pixels close to a colour.
  static int Count(SDL_Surface* s, Uint8 r, Uint8 g, Uint8 b) {
    int n = 0;
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        Uint8 pr, pg, pb, pa;
        // pitch is in bytes, so y * pitch / 4 is the index of the row's first 32-bit pixel; a row
        // may be longer than w pixels.
        SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &pr, &pg, &pb, &pa);
        // The alpha limit leaves out the soft edges of letters, and each channel may be off by
        // less than 40: (230, 20, 0) counts as red, with differences of 25, 20 and 0.
        if (pa > 200 && std::abs(pr - r) < 40 && std::abs(pg - g) < 40 && std::abs(pb - b) < 40) ++n;
      }
    }
    return n;
  }
  // Built for each test after TTF_Init and destroyed before TTF_Quit, so no font outlives the
  // library.
  FontLibrary fonts_;
};

TEST_F(RasterizeTest, EveryLanguageOfTheStringTableHasGlyphs) {
  ASSERT_FALSE(fonts_.empty());
  TTF_Font* latin = fonts_.FontFor(U'a', 24);
  for (char32_t cp : {U'Ж', U'♚'}) EXPECT_EQ(fonts_.FontFor(cp, 24), latin);
  TTF_Font* chinese = fonts_.FontFor(U'国', 24);
  ASSERT_NE(chinese, latin);
  // Being another font is not enough; it has to hold the glyph, or text would show as empty boxes.
  EXPECT_TRUE(TTF_GlyphIsProvided32(chinese, U'国'));
  for (const char* text : {"Play", "Играть", "\xE5\x9B\xBD\xE9\x99\x85\xE8\xB1\xA1\xE6\xA3\x8B"}) {
    SCOPED_TRACE(text);
    SurfacePtr image = RasterizeText(fonts_, ParseColorMarkup(text), TextStyle{});
    ASSERT_TRUE(image);
    // The markup names no colour, so the white comes from TextStyle's default.
    EXPECT_GT(Count(image.get(), 255, 255, 255), 20);
  }
}

TEST_F(RasterizeTest, ColourRunsOutlineAndLinesShowInThePicture) {
  TextStyle style;
  style.pixel_size = 32;
  style.color = Color(0, 0, 1);
  SurfacePtr one = RasterizeText(fonts_, ParseColorMarkup("[ff0000]Red[-] Blue"), style);
  ASSERT_TRUE(one);
  EXPECT_GT(Count(one.get(), 255, 0, 0), 20);
  EXPECT_GT(Count(one.get(), 0, 0, 255), 20);
  // No green before the outline is switched on, so the green counted further down can only be the
  // outline's.
  EXPECT_EQ(Count(one.get(), 0, 255, 0), 0);

  style.outline = Color(0, 1, 0);
  SurfacePtr outlined = RasterizeText(fonts_, ParseColorMarkup("Blue"), style);
  ASSERT_TRUE(outlined);
  EXPECT_GT(Count(outlined.get(), 0, 255, 0), 20);

  TextStyle style32;
  style32.pixel_size = 32;
  SurfacePtr two_lines = RasterizeText(fonts_, ParseColorMarkup("Blue\nBlue"), style32);
  SurfacePtr one_line = RasterizeText(fonts_, ParseColorMarkup("Blue"), style32);
  EXPECT_EQ(two_lines->h, 2 * one_line->h);
  // Empty text gives a null surface, so callers have to check before using it.
  EXPECT_EQ(RasterizeText(fonts_, ParseColorMarkup(""), TextStyle{}), nullptr);
}

// Words are found inside a clip name regardless of case, and the order of the rules matters:
// sound_pieceMovement also contains move but has to give slide.
TEST(SoundNamesTest, ClipsFindTheirGeneratedSound) {
  const std::set<std::string> generated = {"move", "capture", "select", "check", "slide", "chat",
                                           "won",  "draw",    "lost",   "match", "button"};
  const std::pair<const char*, const char*> cases[] = {
      {"move", "move"},
      {"sound_makemove", "move"},
      {"sound_pieceCapture", "capture"},
      {"sound_pieceSelect", "select"},
      {"sound_fx_KingCheck", "check"},
      {"sound_pieceMovement", "slide"},
      {"piece_slide_loop", "slide"},
      {"sound_chatMessage", "chat"},
      {"gameover_lost", "lost"},
      {"fx_victory", "won"},
      {"automatch_found_match", "match"},
      {"ButtonClick", "button"},
      {"ambient_wind", ""},
  };
  for (auto [clip, sound] : cases) {
    SCOPED_TRACE(clip);
    EXPECT_EQ(SoundFileFor(clip, generated), sound);
  }
  // A generated file with the clip's exact name wins over the word rules, which would have given
  // move.
  EXPECT_EQ(SoundFileFor("sound_makemove", {"sound_makemove", "move"}), "sound_makemove");
}

}  // namespace
}  // namespace platform
