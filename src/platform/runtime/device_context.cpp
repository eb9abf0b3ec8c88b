#include "platform/runtime/device_context.h"

#include "platform/runtime/world.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// Process-wide on purpose: background threads of a device (network look-ups, log
// writers) reach the device whose frame the main thread is running. Between frames
// none is current, and with two devices in one process it may be the other one, so
// a thread that outlives a frame keeps the DeviceContext it was started from and
// asks it directly (State<T>() is safe from any thread).
std::atomic<DeviceContext*> g_current{nullptr};

}  // namespace

DeviceContext::DeviceContext(DeviceOptions options)
    : options_(std::move(options)), random_(options_.random_seed) {
  if (options_.clock) {
    clock_ = options_.clock;
  } else {
    system_clock_ = std::make_unique<SystemClock>();
    clock_ = system_clock_.get();
  }
  if (options_.persistent_data_path.empty()) {
    options_.persistent_data_path = (std::filesystem::temp_directory_path() / "chess_game").string();
  }
  if (options_.assets_path.empty()) options_.assets_path = ASSETS_DIR;
  std::error_code ec;
  std::filesystem::create_directories(options_.persistent_data_path, ec);
  prefs_ = std::make_unique<PrefStore>(
      (std::filesystem::path(options_.persistent_data_path) / "shared_prefs.xml").string());
  start_seconds_ = clock_->MonotonicSeconds();
  application_.screen_width = options_.screen_width;
  application_.screen_height = options_.screen_height;
  application_.orientation = options_.orientation;
  world_ = std::make_unique<World>();
}

DeviceContext::~DeviceContext() {
  {
    // Component destructors may still reach their device.
    CurrentContextScope scope(*this);
    world_.reset();
  }
  DeviceContext* self = this;
  g_current.compare_exchange_strong(self, nullptr);
}

size_t DeviceContext::NextStateSlot() {
  static std::atomic<size_t> next{0};
  size_t slot = next.fetch_add(1);
  if (slot >= kMaxStateClasses) {
    std::fprintf(stderr, "too many classes with class-wide state\n");
    std::abort();
  }
  return slot;
}

DeviceContext& DeviceContext::Current() {
  DeviceContext* context = g_current.load();
  if (!context) {
    std::fprintf(stderr, "no device context is current\n");
    std::abort();
  }
  return *context;
}

DeviceContext* DeviceContext::TryCurrent() { return g_current.load(); }

void DeviceContext::SetCurrent(DeviceContext* context) { g_current.store(context); }

CurrentContextScope::CurrentContextScope(DeviceContext& context)
    : previous_(DeviceContext::TryCurrent()) {
  DeviceContext::SetCurrent(&context);
}

CurrentContextScope::~CurrentContextScope() { DeviceContext::SetCurrent(previous_); }

}  // namespace platform
