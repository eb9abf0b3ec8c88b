#pragma once
// A fresh device for one fuzz run, as a fresh launch of the app: an empty data
// folder of this process, a fixed clock and seed, made current for the run.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/runtime/device_context.h"

namespace fuzz {

class DevicePerRun {
 public:
  explicit DevicePerRun(const char* name)
      : folder_(Folder(name)), device_(Options(folder_, clock_)), scope_(device_) {}

  platform::DeviceContext& device() { return device_; }

 private:
  static std::string Folder(const char* name) {
    static const bool quiet = [] {
      platform::Log::SetConsoleLevel(platform::LogLevel::Error);
      return true;
    }();
    (void)quiet;
    const std::filesystem::path folder = Scratch() / (std::string(name) + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
  }

  // Every run writes the preference file a few times: in memory when it can.
  static std::filesystem::path Scratch() {
    std::error_code ec;
    if (std::getenv("TMPDIR") == nullptr && std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
  }

  static platform::DeviceOptions Options(const std::string& folder, platform::ManualClock& clock) {
    platform::DeviceOptions options;
    options.persistent_data_path = folder;
    options.clock = &clock;
    options.random_seed = 20240101;
    return options;
  }

  std::string folder_;
  // 2024-01-01 00:00 local time.
  platform::ManualClock clock_{63839664000LL * platform::kTicksPerSecond};
  platform::DeviceContext device_;
  platform::CurrentContextScope scope_;
};

}  // namespace fuzz
