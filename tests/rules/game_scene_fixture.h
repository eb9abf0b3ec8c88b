#pragma once
// The game scene on a headless device, as the app reaches it: the session hub
// exists from the earlier scenes, the menus set the mode and options, then
// scene 2 loads. Frames are stepped until the board, the camera and the
// computer are done. The device's data folder outlives the host, so a test can
// restart the app on the same preference file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes.h"
#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/player_time_manager.h"
#include "online/net_connector.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "rules/chess_manager.h"
#include "chess/move_text.h"
#include "session/session_manager.h"

class GameSceneTest : public ::testing::Test {
 protected:
  static constexpr int kMaxFramesPerStep = 1200;

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    data_dir_ = std::filesystem::temp_directory_path() / ("game_scene_test_" + name);
    std::filesystem::remove_all(data_dir_);
    StartApp();
  }

  void TearDown() override {
    scope_.reset();
    host_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  // Ends the running app and starts it again on the same data folder.
  void RestartApp() {
    scope_.reset();
    host_.reset();
    StartApp();
  }

  // Sets the options as the menus do and loads the game scene.
  void StartGame(GameMode mode, const std::function<void(SessionManager::State&)>& options = {}) {
    host_->Run([&] {
      SessionManager::SetGameMode(mode);
      if (options) options(SessionManager::S());
      if (mode == GameMode::OneP || mode == GameMode::TwoP) SessionManager::ApplyGameOptions();
    });
    ASSERT_TRUE(host_->LoadScene(kGameScene));
    host_->Run([&] {
      chess_ = platform::FindObjectOfType<ChessManager>();
      board_ = platform::FindObjectOfType<BoardVisual>();
      camera_ = platform::FindObjectOfType<DragMouseOrbit>();
      menu_ = platform::FindObjectOfType<PlayMenuManager>();
      clocks_ = platform::FindObjectOfType<PlayerTimeManager>();
      net_ = NetConnector::instance();
      if (net_ != nullptr) net_->on_move_queued = [this](const NetConnector::MoveTransmitt& m) { queued_.push_back(m); };
    });
    ASSERT_NE(chess_, nullptr);
  }

  template <class F>
  decltype(auto) Run(F&& f) {
    return host_->Run(std::forward<F>(f));
  }

  // Nothing animates, no turn waits and the intro is over.
  bool Settled() {
    return Run([&] { return chess_->GetVisualsState() && !chess_->turn_pending && !camera_->camera_intro; });
  }
  // Steps until the board is settled with the local side to move (or the game over).
  void WaitForLocalTurn() {
    ASSERT_TRUE(host_->RunUntil(
        [&] {
          return Settled() && Run([&] { return chess_->GetGameOver() || chess_->active_side == SessionManager::GetSide(); });
        },
        kMaxFramesPerStep))
        << Fen();
  }
  void WaitSettled() { ASSERT_TRUE(host_->RunUntil([&] { return Settled(); }, kMaxFramesPerStep)); }

  // The local player's move, as the board view hands it over.
  void MakeMove(std::string_view coordinates) {
    const auto move = chess::ParseCoordinateMove(coordinates);
    ASSERT_TRUE(move) << coordinates;
    ASSERT_TRUE(Run([&] { return chess_->CheckLegalMove(move->from, move->to); })) << coordinates << " in " << Fen();
    Run([&] { chess_->MakeBoardMove(move->from, move->to, move->promotion ? std::string(1, move->promotion) : ""); });
  }
  void PlaySan(std::string_view san) {
    const std::string coordinates = Run([&] { return chess_->PgnMoveToAnswer(san); });
    ASSERT_FALSE(coordinates.empty()) << san << " in " << Fen();
    MakeMove(coordinates);
  }

  // A scripted player: takes the most valuable piece it can, else makes the
  // first legal move in square order.
  std::string ScriptedMove() {
    static constexpr std::string_view kValueOrder = "PNBRQ";
    std::string best;
    int best_value = -1;
    for (int from = 0; from < 64; ++from) {
      for (int to = 0; to < 64; ++to) {
        if (!chess_->CheckLegalMove(from, to)) continue;
        const auto& target = chess_->board[to];
        const int value = target ? static_cast<int>(kValueOrder.find(target->type)) : -1;
        if (best.empty() || value > best_value) {
          best = ChessManager::Num_to_Index(from) + ChessManager::Num_to_Index(to);
          best_value = value;
        }
      }
    }
    return best;
  }

  std::string Fen() { return Run([] { return ChessManager::S().fen; }); }

  // Written by the online layer's observer; declared before the host, which
  // destroys every object when it ends.
  std::vector<NetConnector::MoveTransmitt> queued_;
  std::filesystem::path data_dir_;
  std::unique_ptr<platform::HeadlessHost> host_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
  ChessManager* chess_ = nullptr;
  BoardVisual* board_ = nullptr;
  DragMouseOrbit* camera_ = nullptr;
  PlayMenuManager* menu_ = nullptr;
  PlayerTimeManager* clocks_ = nullptr;
  NetConnector* net_ = nullptr;

 private:
  void StartApp() {
    platform::DeviceOptions options;
    options.persistent_data_path = data_dir_.string();
    options.random_seed = 2024;
    host_ = std::make_unique<platform::HeadlessHost>(options, RegisterGameScenes);
    // Checks between frames read the device's class-wide state.
    scope_ = std::make_unique<platform::CurrentContextScope>(host_->context());
    // The hub comes from the earlier scenes and stays across loads.
    host_->Run([] { platform::GameObject::Create("SessionManager").AddComponent<SessionManager>(); });
    chess_ = nullptr;
    queued_.clear();
  }
};
