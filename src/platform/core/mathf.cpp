#include "platform/core/mathf.h"

namespace platform {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smooth_time,
                        float delta_time, float max_speed) {
  // The spring of a critically damped system, integrated with a rational
  // approximation of exp(-omega * dt) that is stable for any frame time.
  smooth_time = std::fmax(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * delta_time;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float max_change = max_speed * smooth_time;
  float change = Clamp(current - target, -max_change, max_change);
  float original_target = target;
  target = current - change;
  float temp = (velocity + omega * change) * delta_time;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot: arriving past the target snaps to it and stops.
  if ((original_target - current > 0.0f) == (output > original_target)) {
    output = original_target;
    velocity = delta_time > 0.0f ? (output - original_target) / delta_time : 0.0f;
  }
  return output;
}

float Mathf::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

}  // namespace platform
