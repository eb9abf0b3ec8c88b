#pragma once
// A device of its own for every test: a fresh preference folder, a manual clock
// and a fixed random seed, made current for the test's lifetime. Relaunch() ends
// the device and starts a new one on the same folder, as a restart of the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/prefs/pref_store.h"
#include "platform/runtime/device_context.h"
#include "session/session_manager.h"

class SessionTest : public ::testing::Test {
 protected:
  // 2024-01-01 00:00 local time, in seconds since 0001-01-01.
  static constexpr int64_t kStartSeconds = 63839664000;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() / ("session_test_" + name);
    std::filesystem::remove_all(dir_);
    clock_.SetLocalTicks(kStartSeconds * platform::kTicksPerSecond);
    StartDevice();
  }

  void TearDown() override {
    scope_.reset();
    device_.reset();
    std::filesystem::remove_all(dir_);
  }

  // A new device on the same preference folder; nothing is loaded yet.
  void Relaunch() {
    scope_.reset();
    device_.reset();
    StartDevice();
  }

  // A new device that has run the hub's load, as every launch does.
  void RelaunchAndLoad() {
    Relaunch();
    SessionManager::GetPrefs();
  }

  platform::PrefStore& prefs() { return device_->prefs(); }
  platform::DeviceContext& device() { return *device_; }
  SessionManager::State& s() { return SessionManager::S(); }
  void AdvanceSeconds(int64_t seconds) {
    clock_.SetLocalTicks(clock_.LocalTicks() + seconds * platform::kTicksPerSecond);
  }

  std::string system_language_ = "English";
  platform::ManualClock clock_;

 private:
  void StartDevice() {
    platform::DeviceOptions options;
    options.persistent_data_path = dir_.string();
    options.clock = &clock_;
    options.random_seed = 20240101;
    options.system_language = system_language_;
    device_ = std::make_unique<platform::DeviceContext>(options);
    scope_ = std::make_unique<platform::CurrentContextScope>(*device_);
  }

  std::filesystem::path dir_;
  std::unique_ptr<platform::DeviceContext> device_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
};
