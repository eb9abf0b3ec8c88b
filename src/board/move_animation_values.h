#pragma once
// The authored values of the board view's move animation: the speed curve by
// the remaining distance, the base speed, the capture distance and the move line.
#include <vector>

#include "platform/runtime/animation.h"

class AssetValues;
class BoardVisual;

// The speed factor by the remaining distance through the authored points, given
// as pairs of distance (0..1) and factor; each point's tangent follows the slope
// between its neighbours. Without points the factor is 1 throughout.
platform::AnimationCurve SpeedCurve(const std::vector<float>& pairs);

// Sets the board view's animation values from the authored ones ("speed_curve",
// "anim_speed", "capture_distance", "arrow_half_width", "arrow_texture_scale");
// a value that is missing keeps the board view's default.
void ApplyAnimationValues(BoardVisual& board, const AssetValues& values);
