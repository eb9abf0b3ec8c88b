#include "platform/runtime/device_context.h"

#include "platform/runtime/world.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// One per thread: only the main thread that steps a device ever has it current, so
// a background thread can never reach whichever device happens to be stepping. Such
// a thread keeps the DeviceContext it was started from (State<T>() is safe from any
// thread). A thread-local read is also the cheapest check there is.
thread_local DeviceContext* t_current = nullptr;

[[noreturn]] void Abort(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}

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
  // Component destructors may still reach their device.
  DeviceContext* previous = t_current;
  t_current = this;
  world_.reset();
  t_current = previous == this ? nullptr : previous;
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
  if (!t_current) {
    Abort("no device context is current on this thread; a thread other than a device's "
          "main thread reaches it through the DeviceContext it was started from");
  }
  return *t_current;
}

DeviceContext* DeviceContext::TryCurrent() { return t_current; }

void DeviceContext::SetCurrent(DeviceContext* context) {
  if (context && !context->IsMainThread()) {
    Abort("a device context was made current on a thread other than its main thread");
  }
  t_current = context;
}

CurrentContextScope::CurrentContextScope(DeviceContext& context)
    : previous_(DeviceContext::TryCurrent()) {
  DeviceContext::SetCurrent(&context);
}

CurrentContextScope::~CurrentContextScope() { DeviceContext::SetCurrent(previous_); }

}  // namespace platform
