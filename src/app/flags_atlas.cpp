/*
 * Turns a list of country codes into the flag atlas: sprite names, the picture file behind each
 * name and the place of each picture in the packed image. The position of a name in FlagSprites()
 * ties these together, since the layout computes a cell from that index, so the image has to be
 * packed in the same order. RegisterFlagsAtlas joins the parts at run time and stops after the
 * names when there is no image.
 */
#include "app/flags_atlas.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "platform/ui/ui_atlas.h"

namespace {

// Every code of ISO 3166-1, and "uk", which older players publish for English.
constexpr const char* kCountryCodes =
    "ad ae af ag ai al am ao aq ar as at au aw ax az ba bb bd be bf bg bh bi bj bl bm bn bo bq br bs bt bv bw by bz "
    "ca cc cd cf cg ch ci ck cl cm cn co cr cu cv cw cx cy cz de dj dk dm do dz ec ee eg eh er es et fi fj fk fm fo "
    "fr ga gb gd ge gf gg gh gi gl gm gn gp gq gr gs gt gu gw gy hk hm hn hr ht hu id ie il im in io iq ir is it je "
    "jm jo jp ke kg kh ki km kn kp kr kw ky kz la lb lc li lk lr ls lt lu lv ly ma mc md me mf mg mh mk ml mm mn mo "
    "mp mq mr ms mt mu mv mw mx my mz na nc ne nf ng ni nl no np nr nu nz om pa pe pf pg ph pk pl pm pn pr ps pt pw "
    "py qa re ro rs ru rw sa sb sc sd se sg sh si sj sk sl sm sn so sr ss st sv sx sy sz tc td tf tg th tj tk tl tm "
    "tn to tr tt tv tw tz ua ug uk um us uy uz va vc ve vg vi vn vu wf ws ye yt za zm zw";

constexpr const char* kNoFlag = "_u";

}  // namespace

const std::vector<std::string>& FlagSprites() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<std::string> kSprites = [] {
    std::vector<std::string> codes;
    std::istringstream words(kCountryCodes);
    for (std::string code; words >> code;) codes.push_back(code);
    std::sort(codes.begin(), codes.end());
    // Put in after the sort, so its place at index 0 does not depend on how an underscore compares
    // with letters.
    codes.insert(codes.begin(), kNoFlag);
    return codes;
  }();
  return kSprites;
}

std::string FlagPicturesFolder() { return FLAG_PICTURES_DIR; }

std::string UnknownFlagPictureFile() { return FlagPicturesFolder() + "/_generic.png"; }

std::string FlagPictureFile(const std::string& sprite) {
  // Exactly two lower-case letters count as a code. "US" and "_u" both get the unknown flag, and
  // no other text becomes part of a path.
  const bool code = sprite.size() == 2 && std::all_of(sprite.begin(), sprite.end(), [](char c) {
                      return c >= 'a' && c <= 'z';
                    });
  if (!code) return UnknownFlagPictureFile();
  const std::string file = FlagPicturesFolder() + "/" + (sprite == "uk" ? std::string("gb") : sprite) + ".png";
  // With the error code a file system failure does not throw; it counts as a missing picture.
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : UnknownFlagPictureFile();
}

// Index 17 is column 1 of row 1, so x is 1 * 90 + 2 = 92 and y is 1 * 64 + 2 = 66. The division
// must come before the multiplication to drop the remainder.
FlagCell FlagAtlasLayout::Picture(int index) const {
  return {index % kColumns * kCellWidth + kBorder, index / kColumns * kCellHeight + kBorder};
}

FlagAtlasLayout FlagsLayout() { return {static_cast<int>(FlagSprites().size())}; }

std::string FlagAtlasImageFile() {
#ifdef FLAGS_ATLAS_IMAGE
  std::error_code ec;
  if (std::filesystem::is_regular_file(FLAGS_ATLAS_IMAGE, ec)) return FLAGS_ATLAS_IMAGE;
#endif
  return "";
}

void RegisterFlagsAtlas() {
  const std::string image = FlagAtlasImageFile();
  platform::UIAtlas& atlas = platform::UIAtlas::Register(kFlagsAtlas, FlagSprites(), image);
  // A code the atlas lacks (an outside peer's, say) shows the unknown flag.
  atlas.SetStandIn(kNoFlag);
  if (image.empty()) return;
  const FlagAtlasLayout layout = FlagsLayout();
  const float w = static_cast<float>(layout.width()), h = static_cast<float>(layout.height());
  const std::vector<std::string>& sprites = FlagSprites();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const FlagCell at = layout.Picture(static_cast<int>(i));
    // Texture coordinates run upward from the image's bottom row.
    const float left = static_cast<float>(at.x) / w;
    // Sprite 0 starts at x 2 in an image 1440 pixels wide and runs from 2/1440 to 88/1440, which
    // leaves its border outside.
    const float right = static_cast<float>(at.x + FlagAtlasLayout::kPictureWidth) / w;
    const float top = 1.0f - static_cast<float>(at.y) / h;
    const float bottom = 1.0f - static_cast<float>(at.y + FlagAtlasLayout::kPictureHeight) / h;
    atlas.SetSpriteUV(sprites[i], {left, bottom, right, top});
  }
}
