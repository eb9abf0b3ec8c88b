#pragma once
// How well one colour reads on another: relative luminance and contrast ratio
// as the web's accessibility guidelines define them (1:1 up to 21:1; 4.5:1 is
// the least for body text).
#include "platform/core/color.h"

namespace platform {

// Relative luminance of the colour's red, green and blue (alpha ignored).
float RelativeLuminance(Color c);
// (lighter + 0.05) / (darker + 0.05).
float ContrastRatio(Color a, Color b);
// The colour `top` with its alpha laid over the opaque colour `below`.
Color Over(Color top, Color below);
// Black or white, whichever reads better on the background.
Color ReadableTextOn(Color background);

}  // namespace platform
