/*
 * Checks the UTF-8 helpers, which count and cut in code points instead of bytes, and the colour
 * markup functions, which turn bracketed hex tags into coloured runs. The tests are plain calls on
 * strings without a device or shared state, and several walk a table of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include "platform/core/color_markup.h"
#include "platform/core/utf8.h"

namespace platform {
namespace {

TEST(Utf8Test, CountsCutsAndPadsInCodePoints) {
  struct Case {
    const char* text;
    size_t length;
    const char* first_three;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"abcdef", 6, "abc"},
      {"Мир шахмат", 10, "Мир"},
      {"国际象棋", 4, "国际象"},
      {"a\xF0\x9F\x98\x80" "bc", 4, "a\xF0\x9F\x98\x80" "b"},  // four-byte emoji
      {"\xFF\xFE" "ab", 4, "\xFF\xFE" "a"},                   // stray bytes count one each
      {"\xD0", 1, "\xD0"},                                      // sequence cut short
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8Length(c.text), c.length);
    EXPECT_EQ(Utf8Cut(c.text, 3), c.first_three);
    std::string padded = Utf8PadRight(c.text, 12);
    EXPECT_EQ(Utf8Length(padded), 12u);
    // A width of 2 is less than the length of texts such as abcdef, so padding also has to cut,
    // while the empty text gets two fill characters.
    EXPECT_EQ(Utf8Length(Utf8PadLeft(c.text, 2)), 2u);
  }
  EXPECT_EQ(Utf8PadRight("Мир", 5, '.'), "Мир..");
  EXPECT_EQ(Utf8PadLeft("42", 5, '0'), "00042");
  // Start and count are code points: the first word and the space take 0 to 3, so 4 is the first
  // letter of the second word. As a byte offset, 4 would be the third letter of the first.
  EXPECT_EQ(Utf8Substring("Мир шахмат", 4, 3), "шах");
  EXPECT_EQ(Utf8Substring("abc", 5, 2), "");
}

TEST(Utf8Test, ValidityRejectsOverlongAndSurrogateForms) {
  EXPECT_TRUE(Utf8IsValid("Мир 国 \xF0\x9F\x98\x80"));
  // The payload bits 00000 and 101111 make 0x2F, which fits in one byte, so the longer form is
  // refused.
  EXPECT_FALSE(Utf8IsValid("\xC0\xAF"));          // overlong "/"
  EXPECT_FALSE(Utf8IsValid("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(Utf8IsValid("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  EXPECT_FALSE(Utf8IsValid("ab\xE2\x82"));        // cut short
}

TEST(Utf8Test, DecodesOneSequenceAndRefusesMalformedOnes) {
  const std::string text = "a\xD0\x96\xE5\x9B\xBD\xF0\x9F\x98\x80";
  // Each offset is the sum of the lengths before it: 1, then 1 + 2 = 3, then 3 + 3 = 6.
  const std::pair<size_t, Utf8CodePoint> decoded[] = {{0, {U'a', 1}}, {1, {0x416, 2}}, {3, {0x56FD, 3}},
                                                      {6, {0x1F600, 4}}};
  for (const auto& [at, want] : decoded) {
    const auto got = Utf8DecodeAt(text, at);
    ASSERT_TRUE(got) << at;
    EXPECT_EQ(got->code_point, want.code_point) << at;
    EXPECT_EQ(got->length, want.length) << at;
  }
  for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\x96", ""}) {
    EXPECT_FALSE(Utf8DecodeAt(bad, 0)) << bad;
  }
  EXPECT_FALSE(Utf8DecodeAt(text, 2));  // inside a sequence
}

TEST(ColorMarkupTest, ParsesNestedRunsAndStripsTags) {
  // Colours nest like a stack: the first [-] goes back from green to red, the second to no colour
  // at all, which is nullopt.
  auto runs = ParseColorMarkup("a[ff0000]red[00ff00]green[-]red again[-]plain");
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0], (MarkupRun{"a", std::nullopt}));
  EXPECT_EQ(runs[1], (MarkupRun{"red", Color(1, 0, 0)}));
  EXPECT_EQ(runs[2], (MarkupRun{"green", Color(0, 1, 0)}));
  EXPECT_EQ(runs[3], (MarkupRun{"red again", Color(1, 0, 0)}));
  EXPECT_EQ(runs[4], (MarkupRun{"plain", std::nullopt}));
}

TEST(ColorMarkupTest, OnlyWellFormedTagsAreMarkup) {
  const std::pair<const char*, const char*> cases[] = {
      {"[ffffcc]Hello[-]", "Hello"},
      {"[FFFFCC]upper[-]", "upper"},
      {"[fffcc]five digits[-]", "[fffcc]five digits"},
      {"[gggggg]not hex", "[gggggg]not hex"},
      {"[-] stray close", " stray close"},
      {"open [ff0000]never closed", "open never closed"},
      {"[b]bold is text[/b]", "[b]bold is text[/b]"},
      {"cut [ff00", "cut [ff00"},
  };
  for (auto [text, stripped] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(StripColorMarkup(text), stripped);
  }
  // Channels are scaled to 255: 0.8 gives 204, which is cc.
  EXPECT_EQ(HexColor(Color(1.0f, 1.0f, 0.8f)), "ffffcc");
  EXPECT_EQ(HexColor(*ParseHexColor("1a2B3c")), "1a2b3c");
}

}  // namespace
}  // namespace platform
