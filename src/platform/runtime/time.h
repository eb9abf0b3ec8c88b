#pragma once
// Frame time of the current device: set by the host at the start of every frame.
#include <cstdint>

namespace platform {

struct TimeState {
  float delta_time = 0.0f;           // scaled frame time, seconds
  float unscaled_delta_time = 0.0f;  // real frame time, seconds
  double time = 0.0;                 // scaled time since start
  double unscaled_time = 0.0;        // real time since start
  float time_scale = 1.0f;
  int64_t frame_count = 0;           // frames begun since start

  // Starts a frame that lasted dt seconds of real time.
  void BeginFrame(float dt) {
    unscaled_delta_time = dt;
    delta_time = dt * time_scale;
    unscaled_time += dt;
    time += delta_time;
    ++frame_count;
  }
};

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  // Game time since start (scaled).
  static float time();
  static float unscaledTime();
  static int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Seconds of the device's monotonic clock since the device started.
  static float realtimeSinceStartup();
};

}  // namespace platform
