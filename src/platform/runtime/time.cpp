/*
 * Reads and sets the frame time of the current device, looked up on each call.
 */
#include "platform/runtime/time.h"

#include "platform/runtime/device_context.h"

namespace platform {
namespace {

TimeState& State() { return DeviceContext::Current().time(); }

}  // namespace

float Time::deltaTime() { return State().delta_time; }
float Time::unscaledDeltaTime() { return State().unscaled_delta_time; }
float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaled_time); }
int64_t Time::frameCount() { return State().frame_count; }
float Time::timeScale() { return State().time_scale; }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { State().time_scale = scale < 0.0f ? 0.0f : scale; }

float Time::realtimeSinceStartup() {
  DeviceContext& device = DeviceContext::Current();
  // Reads the clock at each call, so it advances within a frame, and subtracts in double before
  // narrowing.
  return static_cast<float>(device.clock().MonotonicSeconds() - device.start_seconds());
}

}  // namespace platform
