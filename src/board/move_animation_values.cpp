/*
 * Turns authored number lists and named values into the board view's animation settings, building
 * the speed curve from flat pairs.
 */
#include "board/move_animation_values.h"

#include "board/asset_values.h"
#include "board/board_visual.h"

platform::AnimationCurve SpeedCurve(const std::vector<float>& pairs) {
  std::vector<platform::Keyframe> keys;
  // An odd trailing number has no partner and is dropped.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) keys.push_back({pairs[i], pairs[i + 1], 0.0f, 0.0f});
  for (size_t i = 0; i < keys.size(); ++i) {
    // An end point stands in for its own missing neighbour. With points (0, 0.2), (0.5, 1), (1,
    // 0.4) the slopes are 1.6, 0.2 and -1.2; equal times give 0 instead of a division by zero.
    const platform::Keyframe& a = keys[i == 0 ? 0 : i - 1];
    const platform::Keyframe& b = keys[i + 1 < keys.size() ? i + 1 : i];
    const float slope = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
    keys[i].inTangent = keys[i].outTangent = slope;
  }
  return keys.empty() ? platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f) : platform::AnimationCurve(keys);
}

void ApplyAnimationValues(BoardVisual& board, const AssetValues& values) {
  const std::vector<float>* curve = values.Find("speed_curve");
  board.speed_curve = {SpeedCurve(curve != nullptr ? *curve : std::vector<float>{})};
  board.anim_speed = values.Number("anim_speed", board.anim_speed);
  board.capture_distance = values.Number("capture_distance", board.capture_distance);
  board.moveMarker_wight = values.Number("arrow_half_width", board.moveMarker_wight);
  board.moveMarker_scale = values.Number("arrow_texture_scale", board.moveMarker_scale);
}
