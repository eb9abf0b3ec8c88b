#pragma once
// The game scene with the board view built, driven by scripted touches on the
// squares as a player makes them.
#include <string>

#include "../rules/game_scene_fixture.h"
#include "board/board_prefab.h"
#include "board/piece_object.h"
#include "board/touch_manager.h"
#include "platform/core/vector2.h"
#include "platform/runtime/camera.h"

class BoardSceneTest : public GameSceneTest {
 protected:
  // White is the local side unless the options choose: with no choice the side
  // would be drawn from the device's generator, whose sequence other draws move.
  void StartGame(GameMode mode, const std::function<void(SessionManager::State&)>& options = {}) {
    GameSceneTest::StartGame(mode, [&](SessionManager::State& s) {
      s.opt_side = 1;
      if (options) options(s);
    });
  }

  // Two players on one device: every press is the local side's.
  void StartTwoPlayers(const std::function<void(SessionManager::State&)>& options = {}) {
    StartGame(GameMode::TwoP, options);
    WaitForLocalTurn();
  }

  // Sets up a position as a new game does and waits for the board to settle.
  void SetUpPosition(const std::string& fen) {
    Run([&] { chess_->NewGame(fen); });
    WaitSettled();
  }

  // The pixel over a square's centre through the camera now drawing.
  platform::Vector2 ScreenPointOf(int square) {
    return Run([&] {
      const platform::Camera* camera = platform::Camera::main();
      const platform::Vector3 p = camera->WorldToScreenPoint(board_->square_positions[square]);
      return platform::Vector2{p.x, p.y};
    });
  }
  // A tap on a square, and the frame that handles it.
  void TapSquare(int square) {
    host_->Tap(ScreenPointOf(square));
    host_->Step(2);
  }
  void TapSquare(std::string_view name) { TapSquare(ChessManager::Index_To_Num(name)); }

  bool Shown(const platform::WeakRef<platform::GameObject>& object) {
    return Run([&] { return object.get() != nullptr && object->activeInHierarchy(); });
  }
  // Squares whose move or capture marker is shown, as their names.
  std::string ShownTargets(bool capture) {
    std::string names;
    for (int sq = 0; sq < 64; ++sq) {
      const auto& marker = capture ? board_->board_selection_capture[sq] : board_->board_selection_move[sq];
      if (Shown(marker)) names += (names.empty() ? "" : " ") + ChessManager::Num_to_Index(sq);
    }
    return names;
  }
  // The piece object on a square, or null.
  PieceObject* PieceOn(std::string_view name) {
    return board_->board_pieces[static_cast<size_t>(ChessManager::Index_To_Num(name))].get();
  }
};
