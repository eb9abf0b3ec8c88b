/*
 * Weighs linearised channels into a luminance, and compares luminances to choose readable text.
 */
#include "platform/core/color_contrast.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float Linear(float channel) {
  // Undoes the sRGB curve, since luminance adds up only in linear light: 0.5 becomes about 0.214.
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float RelativeLuminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastRatio(Color a, Color b) {
  const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color below) {
  // The alpha of below is ignored; the result is opaque.
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + below.r * (1.0f - a), top.g * a + below.g * (1.0f - a), top.b * a + below.b * (1.0f - a), 1.0f};
}

Color ReadableTextOn(Color background) {
  // A tie gives black. Mid grey 0.5 scores about 5.3 against black and 4.0 against white.
  return ContrastRatio(Color::Black(), background) >= ContrastRatio(Color::White(), background) ? Color::Black()
                                                                                                 : Color::White();
}

}  // namespace platform
