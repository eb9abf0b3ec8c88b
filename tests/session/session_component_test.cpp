// The hub as a component in a running device: created once, kept across scene
// loads, a later duplicate removed without reloading anything.
#include <gtest/gtest.h>

#include "platform/host/headless_host.h"
#include "platform/runtime/application.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "session/session_manager.h"

namespace {

void BuildSceneWithHub() {
  platform::GameObject::Create("SessionManager").AddComponent<SessionManager>();
}

TEST(SessionComponentTest, FirstHubLoadsOnceAndSurvivesSceneLoads) {
  platform::HeadlessHost host;
  host.RegisterScene(0, "start", BuildSceneWithHub);
  host.RegisterScene(1, "menus", BuildSceneWithHub);
  ASSERT_TRUE(host.LoadScene(0));

  SessionManager* first = host.Run([] { return SessionManager::instance(); });
  ASSERT_NE(first, nullptr);
  host.Run([] {
    EXPECT_EQ(SessionManager::S().game_total_starts, 1);
    EXPECT_EQ(SessionManager::S().id_session.size(), 4u);
    EXPECT_EQ(SessionManager::S().timeControl_menu, TimeControl(0, 0, 0));
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
    SessionManager::S().pref_soundVolume = 0.3f;
  });

  ASSERT_TRUE(host.LoadScene(1));
  host.Step();
  host.Run([&] {
    EXPECT_EQ(SessionManager::instance(), first);
    EXPECT_EQ(SessionManager::S().game_total_starts, 1);  // the duplicate loaded nothing
    EXPECT_FLOAT_EQ(SessionManager::S().pref_soundVolume, 0.3f);
    EXPECT_EQ(platform::World::Current().Objects().size(), 1u);  // the duplicate is gone
    EXPECT_EQ(host.prefs().GetInt("game_start"), 1);
  });
}

TEST(SessionComponentTest, MasterVolumeFollowsTheStoredVolume) {
  platform::HeadlessHost host;
  host.Run([&] { host.prefs().SetFloat("pref_soundVolume", 0.4f); });
  host.RegisterScene(0, "start", BuildSceneWithHub);
  ASSERT_TRUE(host.LoadScene(0));
  // Migration 2 runs on this store (no "appVersion") and sets the volume to 1 first.
  EXPECT_FLOAT_EQ(host.context().application().master_volume, 1.0f);

  platform::HeadlessHost second;
  second.Run([&] {
    second.prefs().SetString("appVersion", "2.0");
    second.prefs().SetInt("appVersion_upgreaded", 6);
    second.prefs().SetFloat("pref_soundVolume", 0.4f);
  });
  second.RegisterScene(0, "start", BuildSceneWithHub);
  ASSERT_TRUE(second.LoadScene(0));
  EXPECT_FLOAT_EQ(second.context().application().master_volume, 0.4f);
}

}  // namespace
