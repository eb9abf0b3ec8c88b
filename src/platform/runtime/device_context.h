#pragma once
// The device context: everything that belongs to one device (one run of the app).
// It owns the device's preference store, random generator, clock, its runtime
// (world of objects, time, input, application and screen state) and the
// class-wide state of every game class. A host makes its context current while it
// steps a frame, on the device's main thread (the thread that created it), so two
// hosts in one process are two independent devices, and a new host starts every
// class from its first-run values. Other threads never see a current device: a
// background task keeps the DeviceContext& it was started from and asks it.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"
#include "platform/runtime/application.h"
#include "platform/runtime/input.h"
#include "platform/runtime/time.h"

namespace platform {

struct DeviceOptions {
  // The app's persistent data folder; the preference file and saved files live here.
  std::string persistent_data_path;
  uint64_t random_seed = 12345;
  // Not owned; the system clock when null.
  Clock* clock = nullptr;
  // As the platform names it ("English", "Russian", "Chinese", ...).
  std::string system_language = "English";
  std::string device_id = "desktop-device";
  // The folder resources are read from; the project's assets/ when empty.
  std::string assets_path;
  int screen_width = 1280;
  int screen_height = 720;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

class World;

class DeviceContext {
 public:
  explicit DeviceContext(DeviceOptions options);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // The context of the device whose frame is running on this thread. Aborts when
  // none is: game code never runs outside a device, and a background thread never
  // has one (it uses the context it was started from).
  static DeviceContext& Current();
  static DeviceContext* TryCurrent();
  // Makes a device current on this thread, which must be the device's main thread
  // (aborts otherwise); null makes none current.
  static void SetCurrent(DeviceContext* context);
  bool IsMainThread() const { return std::this_thread::get_id() == main_thread_; }

  // The class-wide state of T for this device, created from T's member
  // initialisers on first use. Safe to call from a device's background threads:
  // a state once made is read without a lock; making one takes the lock.
  template <class T>
  T& State() {
    const size_t slot = StateSlot<T>();
    if (void* state = state_slots_[slot].load(std::memory_order_acquire)) {
      return *static_cast<T*>(state);
    }
    std::lock_guard lock(states_mutex_);
    void* state = state_slots_[slot].load(std::memory_order_relaxed);
    if (!state) {
      auto owned = std::make_shared<T>();
      state = owned.get();
      owned_states_[slot] = std::move(owned);
      state_slots_[slot].store(state, std::memory_order_release);
    }
    return *static_cast<T*>(state);
  }

  PrefStore& prefs() { return *prefs_; }
  Random& random() { return random_; }
  const Clock& clock() const { return *clock_; }
  const DeviceOptions& options() const { return options_; }
  const std::string& persistent_data_path() const { return options_.persistent_data_path; }
  World& world() { return *world_; }
  TimeState& time() { return time_; }
  InputState& input() { return input_; }
  ApplicationState& application() { return application_; }
  // Monotonic seconds when the device started.
  double start_seconds() const { return start_seconds_; }

 private:
  DeviceOptions options_;
  std::thread::id main_thread_ = std::this_thread::get_id();
  std::unique_ptr<SystemClock> system_clock_;
  const Clock* clock_;
  Random random_;
  std::unique_ptr<PrefStore> prefs_;
  // One slot per class that keeps class-wide state, numbered process-wide on first use.
  static constexpr size_t kMaxStateClasses = 512;
  static size_t NextStateSlot();
  template <class T>
  static size_t StateSlot() {
    static const size_t slot = NextStateSlot();
    return slot;
  }
  std::array<std::atomic<void*>, kMaxStateClasses> state_slots_{};
  std::mutex states_mutex_;
  std::unordered_map<size_t, std::shared_ptr<void>> owned_states_;
  TimeState time_;
  InputState input_;
  ApplicationState application_;
  double start_seconds_ = 0.0;
  // Last, so objects go before the state their components may read.
  std::unique_ptr<World> world_;
};

// Makes a context current for the lifetime of the scope, restoring the previous one.
class CurrentContextScope {
 public:
  explicit CurrentContextScope(DeviceContext& context);
  ~CurrentContextScope();
  CurrentContextScope(const CurrentContextScope&) = delete;
  CurrentContextScope& operator=(const CurrentContextScope&) = delete;

 private:
  DeviceContext* previous_;
};

// The class-wide state of T on the current device.
template <class T>
T& ClassState() {
  return DeviceContext::Current().State<T>();
}

}  // namespace platform
