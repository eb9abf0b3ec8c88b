/*
 * Runs one device by hand: a frame moves the clock, takes in the queued input, then runs hooks,
 * updates and the end of the frame. Run and StepOne make the device current for as long as their
 * scope lasts, so hosts can take turns in one process. The input helpers just queue events for
 * coming frames and have no effect until a frame is stepped. Once a frame ends with a quit
 * requested, Step and RunUntil run no more.
 */
#include "platform/host/headless_host.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace platform {
namespace {

// 2025-01-01 12:00:00 local time, in ticks since 0001-01-01 (1'735'689'600 is
// 2025-01-01 00:00 in seconds since 1970-01-01).
constexpr int64_t kVirtualStartTicks =
    (kSecondsFromYear1ToUnixEpoch + 1'735'689'600LL + 12 * 3600) * kTicksPerSecond;

// The process id and the counter keep running hosts apart, and a folder left by an earlier process
// with the same id is cleared first. The error code overload keeps a failed removal from throwing.
// The folder is not created here.
std::string FreshDataFolder() {
  // Process-wide on purpose: every host of the process needs a folder of its own.
  static std::atomic<int> counter{0};
  auto folder = std::filesystem::temp_directory_path() /
                ("headless_host_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return folder.string();
}

}  // namespace

HeadlessHost::HeadlessHost(DeviceOptions options, SceneSetup scenes) {
  if (!options.clock) {
    virtual_clock_ = std::make_unique<ManualClock>(kVirtualStartTicks, 0.0);
    options.clock = virtual_clock_.get();
  }
  // A ManualClock passed in by the caller is advanced by StepOne too; any other clock leaves this
  // null and keeps its own time. It has to be read before options is moved from below.
  manual_clock_ = dynamic_cast<ManualClock*>(options.clock);
  if (options.persistent_data_path.empty()) {
    own_data_folder_ = FreshDataFolder();
    options.persistent_data_path = own_data_folder_;
  }
  context_ = std::make_unique<DeviceContext>(std::move(options));
  if (scenes) Run([&] { scenes(world()); });
}

HeadlessHost::~HeadlessHost() {
  // The objects go first, while their device is still there and current for their teardown. The
  // context follows, and then the folder it was given. A path chosen by the caller is left in
  // place.
  Run([&] { world().DestroyAll(); });
  context_.reset();
  if (!own_data_folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(own_data_folder_, ec);
  }
}

void HeadlessHost::RegisterScene(int build_index, std::string name, World::SceneBuilder builder) {
  world().RegisterScene(build_index, std::move(name), std::move(builder));
}

bool HeadlessHost::LoadScene(int build_index) {
  return Run([&] { return world().LoadSceneNow(build_index); });
}

void HeadlessHost::Step(int frames, float frame_time) {
  for (int i = 0; i < frames && !quit_; ++i) StepOne(frame_time);
}

// done is tested after each frame, not before the first: a condition that already holds still
// costs one frame, and a max_frames of 0 gives false. It is also tested after the frame that
// quits.
bool HeadlessHost::RunUntil(const std::function<bool()>& done, int max_frames, float frame_time) {
  for (int i = 0; i < max_frames && !quit_; ++i) {
    StepOne(frame_time);
    if (Run(done)) return true;
  }
  return false;
}

void HeadlessHost::StepOne(float frame_time) {
  CurrentContextScope scope(*context_);
  // The clock and the frame time move by the same amount before any game code runs, and input is
  // taken in next, so hooks and updates see this frame's time and events.
  if (manual_clock_) manual_clock_->Advance(frame_time);
  context_->time().BeginFrame(frame_time);
  context_->input().BeginFrame();
  World& w = world();
  w.RunFrameHooks(FramePhase::Poll);
  w.RunFrameHooks(FramePhase::Widgets);
  w.RunUpdates();
  w.RunLateUpdates();
  w.EndOfFrame();
  // Tested last, so the frame that asks to quit runs to its end. quit_ then stops both stepping
  // loops, which keeps the broadcast to one.
  if (context_->application().quit_requested) {
    w.BroadcastQuit();
    quit_ = true;
  }
}

void HeadlessHost::Pause(bool paused) {
  Run([&] { world().BroadcastPause(paused); });
}

void HeadlessHost::QueueInput(InputEvent::Kind kind, int id, Vector2 position, int frames_later) {
  context_->input().Queue(InputEvent{kind, id, position}, frames_later);
}

void HeadlessHost::TouchBegin(int finger, Vector2 position, int frames_later) {
  QueueInput(InputEvent::Kind::TouchBegin, finger, position, frames_later);
}
void HeadlessHost::TouchMove(int finger, Vector2 position, int frames_later) {
  QueueInput(InputEvent::Kind::TouchMove, finger, position, frames_later);
}
void HeadlessHost::TouchEnd(int finger, int frames_later) {
  QueueInput(InputEvent::Kind::TouchEnd, finger, {}, frames_later);
}
// It takes two frames to complete; after a single Step the finger is still down.
void HeadlessHost::Tap(Vector2 position, int finger) {
  TouchBegin(finger, position, 0);
  TouchEnd(finger, 1);
}
void HeadlessHost::MouseMove(Vector2 position, int frames_later) {
  QueueInput(InputEvent::Kind::MouseMove, 0, position, frames_later);
}
void HeadlessHost::MouseDown(int button, Vector2 position, int frames_later) {
  QueueInput(InputEvent::Kind::MouseDown, button, position, frames_later);
}
void HeadlessHost::MouseUp(int button, int frames_later) {
  QueueInput(InputEvent::Kind::MouseUp, button, {}, frames_later);
}
void HeadlessHost::Click(Vector2 position, int button) {
  MouseDown(button, position, 0);
  MouseUp(button, 1);
}
void HeadlessHost::Scroll(float delta, int frames_later) {
  // The turn travels as the y of the event's position: a delta of 3 is sent as {0, 3}.
  QueueInput(InputEvent::Kind::Scroll, 0, {0.0f, delta}, frames_later);
}
void HeadlessHost::KeyDown(KeyCode key, int frames_later) {
  QueueInput(InputEvent::Kind::KeyDown, static_cast<int>(key), {}, frames_later);
}
void HeadlessHost::KeyUp(KeyCode key, int frames_later) {
  QueueInput(InputEvent::Kind::KeyUp, static_cast<int>(key), {}, frames_later);
}
void HeadlessHost::PressKey(KeyCode key) {
  KeyDown(key, 0);
  KeyUp(key, 1);
}

}  // namespace platform
