// The flags atlas against the installed flag pictures: every code the game can
// show has its own picture, and the packed image holds each one where the atlas
// says, scaled down but recognisable.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/flags_atlas.h"
#include "platform/render/gl_texture.h"
#include "platform/ui/ui_atlas.h"
#include "platform/host/headless_host.h"
#include "session/session_manager.h"

namespace {

namespace fs = std::filesystem;

// Without the installed pictures there is nothing to compare with, so the tests skip instead of
// failing.
bool HavePictures() { return fs::is_directory(FlagPicturesFolder()); }

// The channels are ints, so a failed check prints them as numbers and not as characters.
struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// Expects four bytes per pixel, as LoadRgba delivers, and a point inside the image; neither is
// checked.
Rgba PixelAt(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

platform::SurfacePtr LoadRgba(const std::string& file) {
  platform::SurfacePtr loaded(IMG_Load(file.c_str()));
  // The caller gets null for a file that cannot be read and has to test for it.
  if (!loaded) return nullptr;
  return platform::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// A sprite's place in the list is also its cell number in the layout. An unknown name gives the
// size of the list, one past the last cell, and not -1.
int SpriteIndex(const std::string& sprite) {
  const auto& sprites = FlagSprites();
  return static_cast<int>(std::find(sprites.begin(), sprites.end(), sprite) - sprites.begin());
}

TEST(FlagPictures, EveryCodeOfTheLanguageTableAndOfThePickerHasItsOwnPicture) {
  if (!HavePictures()) GTEST_SKIP() << FlagPicturesFolder() << " is missing (scripts/install-deps)";
  ASSERT_TRUE(fs::is_regular_file(UnknownFlagPictureFile()));
  std::vector<std::string> codes = SessionManager::LanguageFlagCodes();
  const std::set<std::string> sprites(FlagSprites().begin(), FlagSprites().end());
  for (const std::string& code : codes) EXPECT_TRUE(sprites.count(code)) << code << " is no sprite of the atlas";
  // The sprites join only after the check above, which would otherwise compare the list with
  // itself.
  codes.insert(codes.end(), FlagSprites().begin(), FlagSprites().end());
  for (const std::string& code : codes) {
    // This code stands for the unknown flag itself, so it has no other picture to show.
    if (code == "_u") continue;
    const std::string file = FlagPictureFile(code);
    EXPECT_TRUE(fs::is_regular_file(file)) << code;
    EXPECT_NE(file, UnknownFlagPictureFile()) << code << " has no picture of its own";
  }
  EXPECT_EQ(FlagPictureFile("uk"), FlagPictureFile("gb"));
  // Codes match exactly: capitals, unknown codes and text shaped like a path all fall back to the
  // unknown flag.
  for (const char* none : {"_u", "xx", "", "../de", "DE"}) EXPECT_EQ(FlagPictureFile(none), UnknownFlagPictureFile()) << none;
}

TEST(FlagPictures, ThePackedImageHoldsEachFlagWhereTheAtlasSaysWithItsColours) {
  if (!HavePictures()) GTEST_SKIP() << FlagPicturesFolder() << " is missing (scripts/install-deps)";
  const std::string image_file = FlagAtlasImageFile();
  ASSERT_FALSE(image_file.empty()) << "the build packs the flags when the pictures are installed";
  platform::SurfacePtr image = LoadRgba(image_file);
  ASSERT_TRUE(image);
  const FlagAtlasLayout layout = FlagsLayout();
  ASSERT_EQ(image->w, layout.width());
  ASSERT_EQ(image->h, layout.height());

  // The atlas as a scene registers it points each sprite at its packed picture.
  platform::HeadlessHost host;
  const platform::UIRect uv = host.Run([] {
    RegisterFlagsAtlas();
    const platform::UIAtlas* atlas = platform::UIAtlas::Find(kFlagsAtlas);
    EXPECT_TRUE(atlas && atlas->HasPicture("de"));
    EXPECT_EQ(atlas ? atlas->PictureOf("xk") : "", "_u") << "a code without a picture shows the unknown flag";
    // A failed EXPECT does not stop the lambda, so a missing atlas must still be handled here.
    return atlas ? atlas->SpriteUV("de") : platform::UIRect{};
  });
  const FlagCell de = layout.Picture(SpriteIndex("de"));
  EXPECT_NEAR(uv.xMin * image->w, de.x, 0.01);
  // Texture coordinates count upwards and image rows downwards, so the top edge of the cell is 1 -
  // yMax.
  EXPECT_NEAR((1.0f - uv.yMax) * image->h, de.y, 0.01);
  EXPECT_NEAR(uv.width() * image->w, FlagAtlasLayout::kPictureWidth, 0.01);

  // Germany: black, red and gold bands from the top.
  const int x = de.x + FlagAtlasLayout::kPictureWidth / 2;
  // Each band is a third of the height, so 1/6, 1/2 and 5/6 fall in the middle of the three, away
  // from edges blurred by scaling.
  const Rgba black = PixelAt(image.get(), x, de.y + FlagAtlasLayout::kPictureHeight / 6);
  const Rgba red = PixelAt(image.get(), x, de.y + FlagAtlasLayout::kPictureHeight / 2);
  const Rgba gold = PixelAt(image.get(), x, de.y + FlagAtlasLayout::kPictureHeight * 5 / 6);
  // The sum allows an average of 50 per channel, since scaling may shift the colours a little.
  EXPECT_LT(black.r + black.g + black.b, 150);
  EXPECT_GT(red.r, 150);
  EXPECT_LT(red.g, 80);
  EXPECT_GT(gold.r, 180);
  EXPECT_GT(gold.g, 150);
  EXPECT_LT(gold.b, 80);
  for (const Rgba& p : {black, red, gold}) EXPECT_EQ(p.a, 255);

  // Every sprite's cell holds a picture: its middle is opaque.
  for (size_t i = 0; i < FlagSprites().size(); ++i) {
    // The layout is asked by list position, the same numbering SpriteIndex returns.
    const FlagCell at = layout.Picture(static_cast<int>(i));
    const Rgba middle = PixelAt(image.get(), at.x + FlagAtlasLayout::kPictureWidth / 2,
                                at.y + FlagAtlasLayout::kPictureHeight / 2);
    EXPECT_GT(middle.a, 200) << FlagSprites()[i];
  }
}

}  // namespace
