// A fresh install names its player "Player" and three digits; installs that
// start from the same device seed still get different names, so two newcomers
// do not meet in the lobby under one name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/core/clock.h"
#include "platform/runtime/device_context.h"
#include "session/session_manager.h"

namespace {

std::string FreshInstallName(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  platform::ManualClock clock;
  platform::DeviceOptions options;  // the default seed and device id, as every desktop install
  options.persistent_data_path = folder.string();
  options.clock = &clock;
  platform::DeviceContext device(options);
  platform::CurrentContextScope scope(device);
  SessionManager::GetPrefs();
  std::string name = SessionManager::S().player_name;
  std::filesystem::remove_all(folder);
  return name;
}

TEST(FreshInstallName, InstallsWithTheSameSeedGetDifferentNames) {
  std::set<std::string> names;
  for (int install = 0; install < 8; ++install) {
    const std::string name =
        FreshInstallName(std::filesystem::temp_directory_path() / ("fresh_install_" + std::to_string(install)));
    ASSERT_EQ(name.size(), 9u) << name;
    EXPECT_EQ(name.substr(0, 6), "Player");
    EXPECT_GE(name.substr(6), "100");
    EXPECT_LE(name.substr(6), "998");
    names.insert(name);
  }
  EXPECT_GT(names.size(), 1u) << "every install got " << *names.begin();
}

}  // namespace
