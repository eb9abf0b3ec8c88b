#pragma once
// The game scene with its widget tree: buttons are pressed by object path
// through the widget kit, as a player presses them.
#include <gtest/gtest.h>

#include <string>

#include "../rules/game_scene_fixture.h"
#include "game_screen/element_game_over.h"
#include "game_screen/hud_widget.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_test_access.h"

class GameScreenTest : public GameSceneTest {
 protected:
  static constexpr float kFrame = 0.1f;

  // Presses the button at "UI Root/<path>" and lets the press take effect.
  void Click(const std::string& path) {
    std::string why;
    ASSERT_TRUE(Run([&] { return platform::ui::ClickPath("UI Root/" + path, &why); })) << path << ": " << why;
    host_->Step(1, kFrame);
  }
  // The press is refused (hidden, switched off or missing).
  bool Clickable(const std::string& path) {
    return Run([&] {
      platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
      return object != nullptr && object->activeInHierarchy() && hud::Pressable(Widget(*object));
    });
  }
  bool Shown(const std::string& path) {
    return Run([&] {
      platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
      return object != nullptr && object->activeInHierarchy();
    });
  }
  std::string Text(const std::string& path) {
    return Run([&] {
      platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
      return object != nullptr ? hud::Text(Widget(*object)) : std::string("<missing>");
    });
  }
  void Wait(float seconds) { host_->Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  // Plays a move and waits until the turn has passed.
  void Play(const std::string& san) {
    const int64_t turn_start = Run([&] { return clocks_->timeAbsolute_gameTurnTime; });
    PlaySan(san);
    ASSERT_TRUE(host_->RunUntil(
        [&] { return Settled() && Run([&] { return clocks_->timeAbsolute_gameTurnTime != turn_start; }); },
        kMaxFramesPerStep, kFrame));
  }
  // Two players, the view staying on one side.
  void StartTwoPlayers() {
    StartGame(GameMode::TwoP);
    Run([] { SessionManager::S().pref_camSwichMode = 1; });
    WaitSettled();
  }
  // The end fade of two seconds, then the game-over panel.
  void WaitForGameOverPanel() {
    ASSERT_TRUE(host_->RunUntil([&] { return Shown("panel_gameOver"); }, 100, kFrame));
  }
  GameCondition Condition() { return Run([] { return ChessManager::GetGameConditions(); }); }
};
