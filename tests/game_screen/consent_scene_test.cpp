// The consent start scene stores its time stamp when none is stored and goes
// on to the menus without a touch.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scenes.h"
#include "platform/core/clock.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/scene_manager.h"
#include "session/session_manager.h"

namespace {

constexpr const char* kKey = "user_consent_acceptance";

class ConsentSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_dir_ = std::filesystem::temp_directory_path() / "consent_scene_test";
    std::filesystem::remove_all(data_dir_);
  }
  void TearDown() override {
    host_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  // A launch of the app on the same data folder; the device's clock starts at
  // the given local time.
  void Launch(int64_t local_seconds) {
    host_.reset();
    clock_ = std::make_unique<platform::ManualClock>(local_seconds * platform::kTicksPerSecond);
    platform::DeviceOptions options;
    options.persistent_data_path = data_dir_.string();
    options.clock = clock_.get();
    host_ = std::make_unique<platform::HeadlessHost>(options, RegisterGameScenes);
    ASSERT_TRUE(host_->LoadScene(kConsentScene));
    host_->Step(2);
  }
  int Scene() { return host_->Run([] { return platform::SceneManager::activeSceneIndex(); }); }

  std::filesystem::path data_dir_;
  std::unique_ptr<platform::ManualClock> clock_;
  std::unique_ptr<platform::HeadlessHost> host_;
};

TEST_F(ConsentSceneTest, FirstLaunchStoresTheLaunchTimeAndLaterLaunchesKeepIt) {
  Launch(63'870'000'000);
  EXPECT_EQ(host_->prefs().GetString(kKey), "63870000000");
  EXPECT_EQ(Scene(), kMenusScene);
  Launch(63'870'086'400);
  EXPECT_EQ(host_->prefs().GetString(kKey), "63870000000");
  EXPECT_EQ(Scene(), kMenusScene);
}

TEST_F(ConsentSceneTest, AClearedStampIsStoredAgainWhenTheSceneRunsAgain) {
  Launch(63'870'000'000);
  // The menus' privacy button clears the stamp and loads this scene again.
  host_->prefs().SetString(kKey, "");
  clock_->Advance(3600.0);
  ASSERT_TRUE(host_->LoadScene(kConsentScene));
  host_->Step(2);
  EXPECT_EQ(host_->prefs().GetString(kKey), "63870003600");
  EXPECT_EQ(Scene(), kMenusScene);
}

}  // namespace
