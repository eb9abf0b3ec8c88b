#pragma once
// The atlas of flag sprites that the game screen, the menus and the lobby show:
// one sprite per country code, named by the lower-case code, plus "_u" for no
// flag. The pictures come from Debian's iso-flags package; a build step packs
// them, scaled down to the size the widgets draw them, into one image, so a run
// loads one small file. Without that image the sprites are still listed.
#include <string>
#include <vector>

inline constexpr const char* kFlagsAtlas = "atlas_flags";

// The flag sprite names in atlas order: "_u" first, then the codes in
// alphabetical order, so each picker page's letters read in order.
const std::vector<std::string>& FlagSprites();

// The folder of the flag pictures the atlas is packed from.
std::string FlagPicturesFolder();
// The picture of a flag sprite in that folder: the country's own; "uk" shows
// the picture of "gb"; "_u" and a code without a picture show the unknown flag.
std::string FlagPictureFile(const std::string& sprite);
// The flag picture that stands for no known country.
std::string UnknownFlagPictureFile();

// Where sprite i of FlagSprites() lies in the packed image, in pixels from its
// top left corner. Every cell keeps a border that repeats the picture's edge,
// so that filtering at the edge never reads a neighbour.
struct FlagCell {
  int x = 0, y = 0;
};
struct FlagAtlasLayout {
  static constexpr int kColumns = 16;
  static constexpr int kPictureWidth = 86;
  static constexpr int kPictureHeight = 60;
  static constexpr int kBorder = 2;
  static constexpr int kCellWidth = kPictureWidth + 2 * kBorder;
  static constexpr int kCellHeight = kPictureHeight + 2 * kBorder;
  int sprites = 0;
  int width() const { return kColumns * kCellWidth; }
  int height() const { return (sprites + kColumns - 1) / kColumns * kCellHeight; }
  // The top left corner of sprite i's picture (inside its border).
  FlagCell Picture(int index) const;
};
FlagAtlasLayout FlagsLayout();

// The packed image this build made, or "" when it made none.
std::string FlagAtlasImageFile();

// Registers the atlas on the current device, with the packed image when it is
// there; a code it lacks shows the unknown flag.
void RegisterFlagsAtlas();
