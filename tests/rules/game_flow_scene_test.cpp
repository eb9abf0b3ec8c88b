// Whole games in the game scene: against the computer, two players on one
// device, paired undo and redo, the idle power saving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_scene_fixture.h"
#include "platform/core/log.h"
#include "platform/runtime/application.h"

namespace {

using GameFlowSceneTest = GameSceneTest;
using Strings = std::vector<std::string>;

void LevelThreeWhite(SessionManager::State& s) {
  s.opt_side = 1;
  s.defauilt_ai_level = 3;
}

TEST_F(GameFlowSceneTest, OnePlayerGameAtLevelThreeIsPlayedToItsEnd) {
  StartGame(GameMode::OneP, LevelThreeWhite);
  platform::LogCapture log;
  WaitForLocalTurn();
  int player_moves = 0;
  while (!chess_->GetGameOver() && player_moves < 400) {
    MakeMove(ScriptedMove());
    ++player_moves;
    WaitForLocalTurn();
  }
  ASSERT_TRUE(chess_->GetGameOver()) << Fen();
  EXPECT_NE(ChessManager::GetGameConditions(), GameCondition::OK);
  EXPECT_TRUE(menu_->gameOverTiemer);
  // Every ply is recorded, and the local engine answered each of the player's
  // moves that left the game going exactly once.
  const int plies = chess_->moverec_index;
  EXPECT_EQ(static_cast<int>(chess_->GetPGNRecord().size()), plies);
  EXPECT_TRUE(plies == 2 * player_moves || plies == 2 * player_moves - 1) << plies << " " << player_moves;
  EXPECT_EQ(static_cast<int>(log.Count("O LOCAL")), plies / 2);
  EXPECT_FALSE(log.Contains("MOVE ERROR"));
  EXPECT_TRUE(queued_.empty());
}

TEST_F(GameFlowSceneTest, ComputerWithWhiteOpensOnceTheIntroIsOver) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) {
    s.opt_side = -1;
    s.defauilt_ai_level = 3;
  });
  platform::LogCapture log;
  host_->Step();
  EXPECT_TRUE(camera_->camera_intro);
  EXPECT_TRUE(chess_->turn_pending);
  ASSERT_TRUE(host_->RunUntil([&] { return !camera_->camera_intro; }, 600));
  EXPECT_EQ(chess_->move_num, 0);
  EXPECT_FALSE(log.Contains("O LOCAL"));
  WaitForLocalTurn();
  EXPECT_EQ(log.Count("O LOCAL"), 1u);
  EXPECT_EQ(chess_->move_num, 1);
  EXPECT_EQ(chess_->active_side, -1);
  EXPECT_EQ(camera_->viewside_current, -1);
}

TEST_F(GameFlowSceneTest, TwoPlayerGameTurnsTheViewToEachSideAndEndsFromWhitesView) {
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitSettled();
  EXPECT_EQ(PlayMenuManager::S().player1_name, "Player 1");
  EXPECT_EQ(PlayMenuManager::S().player2_name, "Player 2");
  const Strings moves{"f3", "e5", "g4", "Qh4#"};
  for (size_t i = 0; i < moves.size(); ++i) {
    PlaySan(moves[i]);
    if (i + 1 == moves.size()) break;
    const int next_side = i % 2 == 0 ? -1 : +1;
    // The side to choose a move flips after the slide; the view follows behind
    // a fade, during which the board counts as busy.
    ASSERT_TRUE(host_->RunUntil([&] { return SessionManager::GetSide() == next_side; }, 600));
    ASSERT_TRUE(host_->RunUntil([&] { return camera_->animation_active; }, 600));
    EXPECT_FALSE(chess_->GetVisualsState());
    ASSERT_TRUE(host_->RunUntil([&] { return Settled() && camera_->viewside_current == next_side; }, 600));
  }
  WaitSettled();
  EXPECT_EQ(ChessManager::GetGameConditions(), GameCondition::W_CHECKMATE);
  EXPECT_TRUE(chess_->GetGameOver());
  EXPECT_EQ(SessionManager::GetSide(), 1);
  EXPECT_EQ(chess_->game_outcome, -1);
  EXPECT_EQ(chess_->GetPGNRecord(), moves);
}

TEST_F(GameFlowSceneTest, TwoPlayerViewStaysWhenTheCameraSwitchIsOff) {
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.opt_side = 1; });
  // The game screen clears the switch when the scene starts; it is set here as
  // a player would have it afterwards.
  Run([] { SessionManager::S().pref_camSwichMode = 1; });
  WaitSettled();
  PlaySan("e4");
  ASSERT_TRUE(host_->RunUntil([&] { return SessionManager::GetSide() == -1; }, 600));
  // The move time shown is black's (slot 1), and no fade turns the view.
  EXPECT_TRUE(hud::Shown(menu_->element_MoveMax[1]));
  EXPECT_FALSE(hud::Shown(menu_->element_MoveMax[0]));
  host_->Step(120);
  EXPECT_FALSE(camera_->animation_active);
  EXPECT_EQ(camera_->viewside_current, 1);
  PlaySan("e5");
  ASSERT_TRUE(host_->RunUntil([&] { return SessionManager::GetSide() == 1; }, 600));
  EXPECT_TRUE(hud::Shown(menu_->element_MoveMax[0]));
  EXPECT_FALSE(hud::Shown(menu_->element_MoveMax[1]));
  EXPECT_EQ(camera_->viewside_current, 1);
}

TEST_F(GameFlowSceneTest, UndoAndRedoGoTwoPliesAtATimeAgainstTheComputer) {
  StartGame(GameMode::OneP, LevelThreeWhite);
  WaitForLocalTurn();
  PlaySan("e4");
  WaitForLocalTurn();
  const std::string after_two_plies = Fen();
  PlaySan("Nf3");
  WaitForLocalTurn();
  ASSERT_EQ(chess_->moverec_index, 4);
  const Strings record = chess_->GetPGNRecord();
  const std::string after_four_plies = Fen();
  platform::LogCapture log;

  chess_->MoveUndo();
  WaitForLocalTurn();
  EXPECT_EQ(chess_->moverec_index, 2);
  EXPECT_EQ(chess_->moverec_redo_available, 2);
  EXPECT_EQ(Fen(), after_two_plies);
  EXPECT_TRUE(hud::Shown(menu_->button_moveRedo));

  chess_->MoveRedo();
  WaitForLocalTurn();
  EXPECT_EQ(chess_->moverec_index, 4);
  EXPECT_EQ(chess_->moverec_redo_available, 0);
  EXPECT_EQ(chess_->GetPGNRecord(), record);
  EXPECT_EQ(Fen(), after_four_plies);
  EXPECT_FALSE(hud::Shown(menu_->button_moveRedo));
  // Neither the undo nor the redo asked the computer for a move.
  EXPECT_FALSE(log.Contains("O LOCAL"));
}

TEST_F(GameFlowSceneTest, IdleBoardSavesPowerUntilTouched) {
  StartGame(GameMode::OneP, LevelThreeWhite);
  WaitForLocalTurn();
  host_->Step(60);
  EXPECT_EQ(platform::Application::targetFrameRate(), 0);
  host_->Step(90);  // 2.5 s without a touch
  EXPECT_EQ(platform::Application::targetFrameRate(), SessionManager::S().powersave_framerate);
  host_->TouchBegin(0, {10.0f, 10.0f});
  host_->Step();
  EXPECT_EQ(platform::Application::targetFrameRate(), 0);
}

TEST_F(GameFlowSceneTest, F1WritesThePositionToTheLog) {
  StartGame(GameMode::TwoP);
  WaitSettled();
  platform::LogCapture log;
  host_->PressKey(platform::KeyCode::F1);
  host_->Step();
  EXPECT_TRUE(log.Contains(Fen()));
}

}  // namespace
