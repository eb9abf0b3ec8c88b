// A fresh install names its player "Player" and three digits and draws a unique
// id of four letters; installs seeded as a player's run is seeded get different
// names and ids, so two newcomers neither meet in the lobby under one name nor
// take each other for themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/runtime/device_context.h"
#include "session/session_manager.h"

namespace {

struct Identity {
  std::string name, id;
};

Identity FreshInstall(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  platform::ManualClock clock;
  platform::DeviceOptions options;
  options.random_seed = platform::RunSeed(options.device_id);  // as the program seeds a player's run
  options.persistent_data_path = folder.string();
  options.clock = &clock;
  platform::DeviceContext device(options);
  platform::CurrentContextScope scope(device);
  SessionManager::GetPrefs();
  Identity identity{SessionManager::S().player_name, SessionManager::S().id_uniq};
  std::filesystem::remove_all(folder);
  return identity;
}

TEST(FreshInstall, InstallsSeededPerRunGetDifferentNamesAndIds) {
  std::set<std::string> names, ids;
  for (int install = 0; install < 8; ++install) {
    const auto [name, id] =
        FreshInstall(std::filesystem::temp_directory_path() / ("fresh_install_" + std::to_string(install)));
    ASSERT_EQ(id.size(), 4u) << id;
    for (char c : id) EXPECT_TRUE(c >= 'A' && c <= 'Z') << id;
    ids.insert(id);
    ASSERT_EQ(name.size(), 9u) << name;
    EXPECT_EQ(name.substr(0, 6), "Player");
    EXPECT_GE(name.substr(6), "100");
    EXPECT_LE(name.substr(6), "998");
    names.insert(name);
  }
  EXPECT_GT(names.size(), 1u) << "every install got " << *names.begin();
  EXPECT_GT(ids.size(), 1u) << "every install got the id " << *ids.begin();
}

}  // namespace
