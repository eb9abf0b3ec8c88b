#pragma once
// The frame loop without a window: steps frames on a virtual clock with scripted
// touches, mouse and keys. Tests, CI and benchmarks drive whole scenes with it,
// frame by frame. Each host is one device: its own world, time, input, preference
// store and class-wide state; it makes its device current while a frame runs.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/clock.h"
#include "platform/core/vector2.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/input.h"
#include "platform/runtime/world.h"

namespace platform {

class HeadlessHost {
 public:
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;
  // Registers the scenes of the build on a new device.
  using SceneSetup = std::function<void(World&)>;

  // Without a persistent data path the host makes a fresh folder of its own and
  // removes it when it ends; without a clock it runs a virtual one that starts on
  // 2025-01-01 12:00 local time and advances by each frame's time.
  explicit HeadlessHost(DeviceOptions options = {}, SceneSetup scenes = {});
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  DeviceContext& context() { return *context_; }
  World& world() { return context_->world(); }
  PrefStore& prefs() { return context_->prefs(); }

  void RegisterScene(int build_index, std::string name, World::SceneBuilder builder);
  // Loads a scene now, as the platform loads the first scene at start-up.
  bool LoadScene(int build_index);

  // Runs frames; nothing runs once the application has quit.
  void Step(int frames = 1, float frame_time = kDefaultFrameTime);
  // Steps until done() holds after a frame, at most max_frames; true when it held.
  bool RunUntil(const std::function<bool()>& done, int max_frames,
                float frame_time = kDefaultFrameTime);
  // Runs code inside the device (set-up and checks in tests).
  template <class F>
  decltype(auto) Run(F&& f) {
    CurrentContextScope scope(*context_);
    return std::forward<F>(f)();
  }
  // OnApplicationPause(paused) on every live component.
  void Pause(bool paused);
  // True once a frame ended with Application::Quit requested.
  bool quit() const { return quit_; }
  int64_t frameCount() const { return context_->time().frame_count; }

  // Scripted input, applied at the start of the next frame (or frames_later after it).
  void TouchBegin(int finger, Vector2 position, int frames_later = 0);
  void TouchMove(int finger, Vector2 position, int frames_later = 0);
  void TouchEnd(int finger, int frames_later = 0);
  // A touch that begins in the next frame and ends in the one after.
  void Tap(Vector2 position, int finger = 0);
  void MouseMove(Vector2 position, int frames_later = 0);
  void MouseDown(int button, Vector2 position, int frames_later = 0);
  void MouseUp(int button, int frames_later = 0);
  // A press in the next frame and its release in the one after.
  void Click(Vector2 position, int button = 0);
  void Scroll(float delta, int frames_later = 0);
  void KeyDown(KeyCode key, int frames_later = 0);
  void KeyUp(KeyCode key, int frames_later = 0);
  // Down in the next frame, up in the one after.
  void PressKey(KeyCode key);

 private:
  void StepOne(float frame_time);
  void QueueInput(InputEvent::Kind kind, int id, Vector2 position, int frames_later);

  std::unique_ptr<ManualClock> virtual_clock_;
  ManualClock* manual_clock_ = nullptr;  // the device's clock when it can be advanced
  std::string own_data_folder_;
  std::unique_ptr<DeviceContext> context_;
  bool quit_ = false;
};

}  // namespace platform
