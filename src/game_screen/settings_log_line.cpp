/*
 * Builds the settings line, writing the ratio digit by digit to leave out needless zeros.
 */
#include "game_screen/settings_log_line.h"

#include <cmath>
#include <string>

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string ShortRatioText(double value) {
  // Hundredths, rounded half away from zero.
  const long long hundredths = std::llround(std::fabs(value) * 100.0);
  // A value that rounds to nothing gets no minus: -0.001 gives an empty text, as 0 does.
  std::string text = value < 0 && hundredths != 0 ? "-" : "";
  const long long whole = hundredths / 100;
  const long long fraction = hundredths % 100;
  if (whole != 0) text += std::to_string(whole);
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    // 1.5 makes 150 hundredths, so the second digit is dropped: "1.5".
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

std::string SettingsLogLine(bool view_3d, bool landscape_left, int style_pieces, int width, int height) {
  // A height of 0 gives a ratio of 0, so the line ends right after "SCRASP_".
  const double ratio = height != 0 ? static_cast<double>(width) / static_cast<double>(height) : 0.0;
  return std::string("3DPIECES_") + TrueFalse(view_3d) + " LANDSCAPE_" + TrueFalse(landscape_left) +
         " 3DPIECES_STYLE_" + std::to_string(style_pieces) + " SCRASP_" + ShortRatioText(ratio);
}
