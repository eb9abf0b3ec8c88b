#pragma once
// The colours the menus and the game screen are drawn in; the game screen's
// themes recolour most of what it draws.
#include "platform/core/color.h"

namespace widgets {

// The menus.
inline constexpr platform::Color kBackground{0.09f, 0.11f, 0.14f, 1.0f};
inline constexpr platform::Color kButton{0.22f, 0.36f, 0.52f, 1.0f};
inline constexpr platform::Color kButtonQuiet{0.25f, 0.27f, 0.31f, 1.0f};
inline constexpr platform::Color kText{0.95f, 0.95f, 0.92f, 1.0f};
inline constexpr platform::Color kAccent{0.93f, 0.72f, 0.27f, 1.0f};
// Behind a dialog or popup, over the screens below.
inline constexpr platform::Color kShade{0.0f, 0.0f, 0.0f, 0.75f};
// A picture of the services' popups that has no image of its own.
inline constexpr platform::Color kPicture{0.30f, 0.42f, 0.55f, 1.0f};
// The two players' halves of a saved game's row.
inline constexpr platform::Color kWhiteSide{0.92f, 0.90f, 0.85f, 1.0f};
inline constexpr platform::Color kBlackSide{0.20f, 0.20f, 0.22f, 1.0f};

// The game screen.
inline constexpr platform::Color kPanelColour{0.10f, 0.12f, 0.16f, 0.85f};
inline constexpr platform::Color kButtonColour{0.25f, 0.45f, 0.70f, 1.0f};
inline constexpr platform::Color kWinColour{0.60f, 0.80f, 0.00f, 1.0f};
inline constexpr platform::Color kDrawColour{0.90f, 0.90f, 0.90f, 1.0f};
inline constexpr platform::Color kLossColour{0.64f, 0.16f, 0.00f, 1.0f};
inline constexpr platform::Color kIconColour{0.96f, 0.96f, 0.94f, 1.0f};
inline constexpr platform::Color kUnreadColour{1.00f, 0.76f, 0.20f, 1.0f};
// The rating's chips: plain, a gain (its number is written in 99CC00, which
// reads on dark) and a loss (A32900, which reads on light).
inline constexpr platform::Color kRatingChip{0.086f, 0.106f, 0.141f, 1.0f};
inline constexpr platform::Color kGainChip{0.086f, 0.106f, 0.141f, 1.0f};
inline constexpr platform::Color kLossChip{0.957f, 0.937f, 0.902f, 1.0f};
inline constexpr platform::Color kGainText = kWinColour;
inline constexpr platform::Color kLossText = kLossColour;

}  // namespace widgets
