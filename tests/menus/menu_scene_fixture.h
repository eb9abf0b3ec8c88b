#pragma once
// The app on a headless device from a chosen store: tests click widgets by their
// object paths, step frames until the menus are still and read the session and
// the screens. The data folder outlives a restart of the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes.h"
#include "menus/fx_fade_sprite.h"
#include "menus/lang_international.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene_manager.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_test_access.h"
#include "session/session_manager.h"

class MenuSceneTest : public ::testing::Test {
 protected:
  static constexpr int kMaxSettleFrames = 600;
  static constexpr const char* kRoot = "UI Root/";

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    data_dir_ = std::filesystem::temp_directory_path() / ("menu_scene_test_" + name);
    std::filesystem::remove_all(data_dir_);
  }

  void TearDown() override {
    scope_.reset();
    host_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  // A device on the test's folder, with the stored keys set before anything loads.
  void MakeDevice(const std::function<void(platform::PrefStore&)>& stored = {}) {
    scope_.reset();
    host_.reset();
    platform::DeviceOptions options;
    options.persistent_data_path = data_dir_.string();
    options.random_seed = 77;
    options.system_language = system_language_;
    host_ = std::make_unique<platform::HeadlessHost>(options, RegisterGameScenes);
    scope_ = std::make_unique<platform::CurrentContextScope>(host_->context());
    if (stored) {
      stored(host_->prefs());
      host_->prefs().Save();
    }
  }

  // A launch that has chosen English before, as every launch after the first.
  // before_start runs once the scene is built, before its first frame.
  void LaunchReturning(const std::function<void(platform::PrefStore&)>& stored = {},
                       const std::function<void()>& before_start = {}) {
    MakeDevice([&](platform::PrefStore& prefs) {
      // Stored by a run of this version, so no migration resets the choice.
      prefs.SetString("appVersion", "2.0");
      prefs.SetInt("appVersion_upgreaded", 6);
      prefs.SetInt("lang_selected2", 1);
      prefs.SetInt("location_request_tried", 1);
      if (stored) stored(prefs);
    });
    StartMenus(before_start);
  }

  // The very first launch: the consent scene, the menus, the first-entry panel,
  // the wait for a location and the choice of English, up to the main screen.
  void FirstLaunchToMain(const std::function<void(platform::PrefStore&)>& stored = {}) {
    MakeDevice(stored);
    ASSERT_TRUE(host_->LoadScene(kConsentScene));
    WaitForScene(kMenusScene);
    Settle();
    Click("tapToPlay/button_tap");
    ASSERT_TRUE(host_->RunUntil([&] { return Shown("InitialSettingsMenu/root_LangSelect"); }, 400));
    Click("InitialSettingsMenu/root_LangSelect/0");
    ASSERT_EQ(Current(), MenuName::MainMenu);
  }

  void StartMenus(const std::function<void()>& before_start = {}) {
    ASSERT_TRUE(host_->LoadScene(kMenusScene));
    if (before_start) before_start();
    Settle();
  }

  // Steps until no screen change, fade or popup fade runs.
  void Settle() {
    ASSERT_TRUE(host_->RunUntil([&] { return Still(); }, kMaxSettleFrames)) << "the menus never came to rest";
  }
  bool Still() {
    MenuManager* m = manager();
    if (!m) return true;
    return !m->NavigationLocked() && !m->animation_in_progress && !FadeRunning();
  }
  bool FadeRunning();

  // Clicks the widget at a path below the interface root, then lets the menus settle.
  void Click(const std::string& path) {
    std::string why;
    ASSERT_TRUE(platform::ui::ClickPath(kRoot + path, &why)) << path << ": " << why;
    Settle();
  }
  bool Clickable(const std::string& path) {
    std::string why;
    return platform::ui::ClickPath(kRoot + path, &why);
  }
  // Steps frames until the game scene has loaded.
  void WaitForScene(int index, int max_frames = 200) {
    ASSERT_TRUE(host_->RunUntil([&] { return platform::SceneManager::activeSceneIndex() == index; }, max_frames))
        << "scene " << index << " never loaded";
  }

  MenuManager* manager() { return platform::FindObjectOfType<MenuManager>(); }
  MenuName Current() { return manager()->current_menu_opened; }
  // Active in the hierarchy.
  bool Shown(const std::string& path) { return platform::GameObject::Find(kRoot + path) != nullptr; }
  std::string LabelText(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(kRoot + path);
    if (!object) return "<no object " + path + ">";
    auto* label = object->GetComponent<platform::UILabel>();
    return label ? label->text() : "<no label>";
  }
  template <class T>
  T* On(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find(kRoot + path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  SessionManager::State& session() { return SessionManager::S(); }
  // Takes every line of the diagnostic queue; true when one was this text.
  bool LogQueueHas(const std::string& text) {
    bool found = false;
    while (auto line = SessionManager::GetLogScreen()) found = found || *line == text;
    return found;
  }
  platform::PrefStore& prefs() { return host_->prefs(); }
  // Only the screen at this path is shown among the screens.
  void ExpectOnlyScreen(const std::string& name);

  std::string system_language_ = "English";
  std::filesystem::path data_dir_;
  std::unique_ptr<platform::HeadlessHost> host_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
};

inline bool MenuSceneTest::FadeRunning() {
  Fx_FadeSprite* fade = manager()->fx_fade.get();
  return fade != nullptr && fade->animation;
}

inline void MenuSceneTest::ExpectOnlyScreen(const std::string& name) {
  static constexpr const char* kScreens[] = {"MainMenu",   "GameMenu",       "AIMenu",
                                             "OnlineMenu", "SettingsMenu",   "ProfileMenu",
                                             "InitialSettingsMenu", "TimeControlMenu", "Automatch1",
                                             "Automatch2", "MenuReplay"};
  for (const char* screen : kScreens) {
    EXPECT_EQ(Shown(screen), name == screen) << screen;
  }
}

// Names the cases of a test run once per stored language ("lang_selected2" 1..3).
inline std::string StoredLanguageName(const ::testing::TestParamInfo<int>& info) {
  static constexpr const char* kNames[] = {"English", "Russian", "Chinese"};
  return kNames[info.param - 1];
}
