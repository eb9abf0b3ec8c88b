#pragma once
// Scalar helpers with the game engine's semantics: steps that never overshoot and
// land exactly on their target, interpolation with the factor clamped to 0..1, and
// critically damped smoothing with a velocity the caller keeps.
#include <cmath>
#include <limits>

namespace platform {

struct Mathf {
  static constexpr float PI = 3.14159265358979323846f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

  // Moves current toward target by at most max_delta; returns target itself once
  // it is within reach, so callers may compare with == to detect arrival.
  static float MoveTowards(float current, float target, float max_delta) {
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
  }

  // Critically damped approach of target; velocity is kept between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smooth_time,
                          float delta_time, float max_speed = Infinity);

  // Shortest signed difference between two angles in degrees, in -180..180.
  static float DeltaAngle(float current, float target);
  // An angle in degrees within 0..360, 360 itself excluded.
  static float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
  }
  // t wrapped into 0..length; a zero length has nothing to wrap into and gives 0.
  static float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }

  static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
};

}  // namespace platform
