#pragma once
// The diagnostic line that tells how a player has set up the game screen.
#include <string>

// "3DPIECES_True LANDSCAPE_False 3DPIECES_STYLE_0 SCRASP_.56"
std::string SettingsLogLine(bool view_3d, bool landscape_left, int style_pieces, int width, int height);

// A ratio with at most two decimals, no trailing zeros and no leading zero:
// 0.5625 gives ".56", 1.7778 "1.78", 2 "2".
std::string ShortRatioText(double value);
