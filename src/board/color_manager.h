#pragma once
// The colour theme of the game screen: a light theme for the side playing white
// and a dark one for black, each in a variant per colour set of the board. Each
// tinted element names its widgets in a ColorItem and is coloured once, when it
// is created.
#include <array>
#include <string>

#include "platform/core/color.h"
#include "platform/runtime/component.h"

class ColorItem;

// The colours one element takes: one theme at one theme index.
struct ThemeColours {
  platform::Color lable, lable_outline, icon, glow, background_detailes, background_master, vignetting,
      vignetting_2;
};

class ColorManager : public platform::Component {
 public:
  static constexpr int kThemes = 3;
  using Table = std::array<platform::Color, kThemes>;

  Table white_lable{}, black_lable{};
  Table white_lable_outline{}, black_lable_outline{};
  Table white_icon{}, black_icon{};
  Table white_glow{}, black_glow{};
  Table white_babckground_detailes{}, black_babckground_detailes{};
  Table white_background_master{}, black_background_master{};
  Table white_vignetting{}, black_vignetting{};
  Table vignetting_2{};

  // Theme index of a colour set: 1 gives 0, 0 gives 1, 2 gives 2.
  static int ThemeIndex(int colour_set);
  // The colours of the white theme (side_seen = 1) or the black theme.
  ThemeColours Colours(int theme_index, int side_seen) const;
  // Fills the tables from the authored text: one line a table, "white_lable =" and
  // three colours of red, green, blue and alpha in 0..255, by theme index. False,
  // with a log line and the tables unchanged, when a table is missing or short.
  bool LoadTables(const std::string& text);

  void ColoriseItem(ColorItem& it);
  void ApplyColors(ColorItem& it, int side);

  // Alpha of a disabled button's colour; shades of its hover and pressed colours.
  static constexpr float kDisabledAlpha = 0.5f;
  static constexpr float kHoverShade = 0.9f;
  static constexpr float kPressedShade = 0.8f;

 private:
  void ApplyButtonColours(ColorItem& it);
};
