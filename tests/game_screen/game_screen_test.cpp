// Whole games through the game screen's buttons: take-back and redo, pause,
// resignation, a draw by agreement, the end fade, leaving and restarting.
#include <gtest/gtest.h>

#include <string>

#include "game_screen/replay_manager.h"
#include "game_screen/sound_panel_fx.h"
#include "game_screen_fixture.h"
#include "platform/runtime/scene_manager.h"
#include "services/quit_game_normal.h"

namespace {

// Plays games in the live scene, presses buttons by object path and checks the widgets together
// with the manager state behind them. Moves are animated, so a test lets the board settle before
// it looks: Play waits for the turn to pass, while PlaySan leaves the move under way for tests
// that need that moment. An ending is awaited in two stages, first the game-over flag and then the
// panel after its fade. Where a button must do nothing, the menu's handler is called directly,
// since Click would fail on a button that refuses the press.
TEST_F(GameScreenTest, UndoAndRedoButtonsTakeBackAndReplayPlies) {
  StartTwoPlayers();
  Play("e4");
  Play("e5");
  EXPECT_FALSE(Shown("panel_game/button_moveRedo"));
  Click("panel_game/button_moveUndo");
  WaitSettled();
  EXPECT_EQ(Run([&] { return chess_->moverec_index; }), 1);
  EXPECT_TRUE(Shown("panel_game/button_moveRedo"));
  Click("panel_game/button_moveRedo");
  WaitSettled();
  EXPECT_EQ(Run([&] { return chess_->moverec_index; }), 2);
  EXPECT_FALSE(Shown("panel_game/button_moveRedo"));
}

TEST_F(GameScreenTest, ButtonsWaitWhileAMoveIsAnimated) {
  StartTwoPlayers();
  // PlaySan and not Play: the move must still be moving when the handlers are called.
  PlaySan("e4");
  // Guards the test itself: if the board had already settled, the calls below would prove nothing.
  ASSERT_FALSE(Run([&] { return chess_->GetVisualsState(); }));
  Run([&] {
    menu_->OnButtonMoveUndo();
    menu_->OnButtonPause();
  });
  EXPECT_FALSE(Shown("gamePause"));
  WaitSettled();
  // Still 1 after the board settles: the take-back was dropped, not kept for later.
  EXPECT_EQ(Run([&] { return chess_->moverec_index; }), 1);
}

TEST_F(GameScreenTest, PauseShowsTheOfflineMenuAndResumeReturnsToTheGame) {
  StartTwoPlayers();
  Click("panel_game/button_pause");
  EXPECT_TRUE(Shown("gamePause/gamePause_set_offline"));
  EXPECT_FALSE(Shown("gamePause/gamePause_set_online"));
  EXPECT_FALSE(Shown("panel_game"));
  EXPECT_TRUE(Run([&] { return chess_->game_paused; }));
  // The clocks do not stop for the pause.
  const float clock = Run([&] { return clocks_->GetPlayerTime(0); });
  Wait(1.0f);
  // White, in slot 0, is to move. One second of frames must add more than 0.9, which leaves room
  // for one frame of 0.1.
  EXPECT_GT(Run([&] { return clocks_->GetPlayerTime(0); }), clock + 0.9f);
  Click("gamePause/gamePause_set_offline/button_resume");
  EXPECT_FALSE(Shown("gamePause"));
  EXPECT_TRUE(Shown("panel_game"));
  EXPECT_FALSE(Run([&] { return chess_->game_paused; }));
}

TEST_F(GameScreenTest, ResigningWithTwoPlayersGivesTheGameToTheOtherSide) {
  StartTwoPlayers();
  Play("e4");
  // Black is to move and resigns: the second slot resigned.
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_offline/button_resign");
  // Both players share the device, but the condition still speaks by slot: black sits in slot 1,
  // so his resignation is the opponent's.
  EXPECT_EQ(Condition(), GameCondition::OPPONENT_RESIGNED);
  // With two players GetSide follows the mover and is -1 after e4; the resignation brings it back
  // to 1, white's side.
  EXPECT_EQ(Run([] { return SessionManager::GetSide(); }), 1);
  WaitForGameOverPanel();
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/player_0/info_Wins"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/player_1/info_Looses"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/reasons/info2_RESIGNED_black"));
  // No take-back after a resignation.
  EXPECT_FALSE(Clickable("panel_gameOver/buttons_group/btn_undo"));
  // Two players change no rating.
  EXPECT_FALSE(Shown("panel_gameOver/buttons_group/set_elo_rating"));
}

TEST_F(GameScreenTest, DrawByAgreementWithTwoPlayers) {
  StartTwoPlayers();
  Play("d4");
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_offline/button_draw");
  // One press ends the game; no second player is asked to confirm.
  EXPECT_EQ(Condition(), GameCondition::DRAW_AGREEMENT);
  WaitForGameOverPanel();
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/player_0/info_Draw"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/player_1/info_Draw"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/reasons/info2_DrawByAgreement"));
  // Unlike a resignation, an agreed draw can be taken back from the panel.
  EXPECT_TRUE(Clickable("panel_gameOver/buttons_group/btn_undo"));
}

TEST_F(GameScreenTest, TheEndFadesTheGamePanelForTwoSecondsWithItsButtonsAsleep) {
  StartTwoPlayers();
  Play("f3");
  Play("e5");
  Play("g4");
  // Play would go on to wait for a new turn time; after the mating move the game-over flag is
  // awaited instead.
  PlaySan("Qh4#");
  ASSERT_TRUE(host_->RunUntil([&] { return Run([&] { return chess_->GetGameOver(); }); }, 100, kFrame));
  EXPECT_EQ(Condition(), GameCondition::W_CHECKMATE);
  // The flag is already set while the game panel is still up: this is the fade, before the panels
  // change over.
  EXPECT_TRUE(Shown("panel_game"));
  EXPECT_FALSE(Shown("panel_gameOver"));
  // During the fade the game panel's buttons do nothing.
  Run([&] {
    menu_->OnButtonMoveUndo();
    menu_->OnButtonPause();
  });
  // A take-back that got through would have cleared this flag.
  EXPECT_TRUE(Run([&] { return chess_->GetGameOver(); }));
  EXPECT_FALSE(Shown("gamePause"));
  WaitForGameOverPanel();
  EXPECT_FALSE(Shown("panel_game"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/player_0/info_Looses"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/reasons/info2_Checkmated_white"));
  // A take-back from the panel reopens the game; its next end runs again.
  Click("panel_gameOver/buttons_group/btn_undo");
  WaitSettled();
  // Undo clears the flag, brings the game panel back and hides the flash frames, so nothing of the
  // first ending stays on screen.
  EXPECT_FALSE(Run([&] { return chess_->GetGameOver(); }));
  EXPECT_TRUE(Shown("panel_game"));
  EXPECT_FALSE(Shown("panel_gameOver"));
  EXPECT_FALSE(Shown("frameFxPanel"));
  // One ply was taken back, so black is to move and the same mate is legal again. Reaching the
  // panel a second time shows that the fade can start afresh.
  PlaySan("Qh4#");
  WaitForGameOverPanel();
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/reasons/info2_Checkmated_white"));
}

TEST_F(GameScreenTest, TheCheckmateFlashComesHalfASecondLate) {
  StartTwoPlayers();
  // The list of played sounds is shared by the whole program; clearing it keeps earlier sounds out
  // of the check at the end.
  platform::AudioSource::ClearPlayed();
  for (const char* san : {"f3", "e5", "g4"}) Play(san);
  PlaySan("Qh4#");
  ASSERT_TRUE(host_->RunUntil([&] { return Run([&] { return chess_->GetGameOver(); }); }, 100, kFrame));
  EXPECT_FALSE(Shown("frameFxPanel/frame_lost"));
  // Seven frames: past the half second of delay, yet well inside the two-second fade.
  Wait(0.7f);
  // Two players: white's view, white lost.
  EXPECT_TRUE(Shown("frameFxPanel/frame_lost"));
  EXPECT_FALSE(Shown("frameFxPanel/frame_won"));
  const auto& played = Run([] { return platform::AudioSource::played(); });
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back().clip, "sfx_frame_lost");
}

// The clocks, the end-of-move check and the ending operations may each report
// the same end: the second report neither restarts the fade nor flashes again.
TEST_F(GameScreenTest, ASecondReportOfTheSameEndChangesNothing) {
  StartTwoPlayers();
  platform::AudioSource::ClearPlayed();
  Run([&] { chess_->GameResign(false); });
  // Long enough for the flash to have come and short enough for the fade to be still running, so
  // both can be compared after the second report.
  Wait(1.0f);
  const float fade_time = Run([&] { return menu_->gameOver_time; });
  ASSERT_GT(fade_time, 0.0f);
  const auto flashes = [&] {
    return Run([] {
      int count = 0;
      // The comparison adds 1 for a clip whose name starts with the prefix, so won, lost and draw
      // flashes all count.
      for (const auto& sound : platform::AudioSource::played()) count += sound.clip.rfind("sfx_frame_", 0) == 0;
      return count;
    });
  };
  EXPECT_EQ(flashes(), 1);
  Run([&] { menu_->OnGameOver(false); });
  // No frame is stepped between the two readings, so the times must be exactly equal; a restarted
  // fade would change the value.
  EXPECT_EQ(Run([&] { return menu_->gameOver_time; }), fade_time) << "the fade went on";
  // Gives a wrongly started second flash its half second to be heard before the count is taken
  // again.
  Wait(0.5f);
  EXPECT_EQ(flashes(), 1);
  WaitForGameOverPanel();
  // The other argument value, sent after the panel is up, must not hide the panel, change the
  // reason or flash.
  Run([&] { menu_->OnGameOver(true); });
  host_->Step(1, kFrame);
  EXPECT_TRUE(Shown("panel_gameOver"));
  EXPECT_TRUE(Shown("panel_gameOver/buttons_group/reasons/info2_RESIGNED_white"));
  EXPECT_EQ(flashes(), 1);
}

// A flash shows only its own frame, also when an earlier one was left shown.
TEST_F(GameScreenTest, AFlashHidesEveryFrameBeforeItShowsItsOwn) {
  StartTwoPlayers();
  static const char* kFrames[] = {"frame_lost", "frame_draw", "frame_won"};
  Run([&] {
    SoundPanelFx& fx = *menu_->gameoverSoundFx.get();
    // Leaves all the frames shown, as if earlier flashes had not been cleared away.
    for (const Widget& frame : fx.frameFxElements) hud::Show(frame, true);
    // Index 1 is the draw frame. Even with a delay of zero it appears on the next step, so right
    // after this call every frame is hidden.
    fx.RunFx(1, 0.0f);
  });
  for (const char* frame : kFrames) EXPECT_FALSE(Shown(std::string("frameFxPanel/") + frame)) << frame;
  host_->Step(1, kFrame);
  for (const char* frame : kFrames) {
    EXPECT_EQ(Shown(std::string("frameFxPanel/") + frame), std::string(frame) == "frame_draw") << frame;
  }
}

TEST_F(GameScreenTest, ExitDuringPlayCountsAsADrawAndLeavesForTheMenus) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitForLocalTurn();
  Play("e4");
  WaitForLocalTurn();
  // Read before leaving, because the session's count may not start at zero; the test looks for a
  // rise of one.
  const int draws = Run([] { return SessionManager::S().draws; });
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_offline/button_exit");
  EXPECT_EQ(Run([] { return SessionManager::S().draws; }), draws + 1);
  EXPECT_EQ(Run([] { return platform::SceneManager::activeSceneIndex(); }), kMenusScene);
}

TEST_F(GameScreenTest, RestartSwapsColoursAgainstTheComputerButNotBetweenTwoPlayers) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitForLocalTurn();
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_offline/button_restart");
  // The player had white, 1, and gets black, -1, for the next game.
  EXPECT_EQ(Run([] { return SessionManager::GetSide(); }), -1);
  // Two frames for the scene to load again; the game scene must come back, not the menus.
  host_->Step(2, kFrame);
  EXPECT_EQ(Run([] { return platform::SceneManager::activeSceneIndex(); }), kGameScene);

  StartTwoPlayers();
  Play("e4");
  // Between two players -1 means that black is to move after e4, not that black is the local side.
  ASSERT_EQ(Run([] { return SessionManager::GetSide(); }), -1);
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_offline/button_restart");
  EXPECT_EQ(Run([] { return SessionManager::GetSide(); }), 1);
}

TEST_F(GameScreenTest, SaveAndExitKeepsTheGameAndReportsNoResult) {
  StartGame(GameMode::OneP, [](SessionManager::State& s) { s.opt_side = 1; });
  WaitForLocalTurn();
  Play("e4");
  WaitForLocalTurn();
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_offline/button_saveAndExit");
  EXPECT_EQ(Run([] { return platform::SceneManager::activeSceneIndex(); }), kMenusScene);
  // A plain exit counts a draw; here no outcome may be marked as saved, since the game is to be
  // continued.
  EXPECT_FALSE(Run([] { return SessionManager::S().gmaeOutcome_saved; }));
}

TEST_F(GameScreenTest, APawnPromotesToThePieceChosenOnThePanel) {
  StartTwoPlayers();
  // Brings a white pawn to b7 with the rook still on a8 and white to move, so the next capture
  // promotes.
  for (const char* san : {"a4", "b5", "axb5", "a6", "bxa6", "Bb7", "axb7", "Nc6"}) Play(san);
  // Squares count from a1 = 0 along the ranks: b7 is 6 * 8 + 1 = 49 and a8 is 7 * 8 + 0 = 56.
  constexpr int kB7 = 49;
  constexpr int kA8 = 56;
  // The player takes the rook on a8 with the pawn: the board asks for a piece.
  Run([&] {
    // The first selection picks up the pawn and the second names its target, as two taps on the
    // board would.
    board_->ChangeSelected(kB7);
    board_->ChangeSelected(kA8);
  });
  EXPECT_TRUE(Shown("panel_Promotion"));
  EXPECT_FALSE(Shown("panel_game"));
  EXPECT_FALSE(Run([&] { return chess_->GetVisualsState(); })) << "the board is busy for the buttons";
  Click("panel_Promotion/button_promN");
  EXPECT_FALSE(Shown("panel_Promotion"));
  EXPECT_TRUE(Shown("panel_game"));
  WaitSettled();
  // Must stop the test when the square is empty, because the next line reads through the optional.
  ASSERT_TRUE(Run([&] { return chess_->board[kA8].has_value(); }));
  EXPECT_EQ(Run([&] { return chess_->board[kA8]->type; }), "N");
  // The record holds capture and chosen piece in one entry, so the move was written after the
  // choice was made.
  EXPECT_EQ(Run([&] { return chess_->GetPGNRecord().back(); }), "bxa8=N");
}

TEST_F(GameScreenTest, ReplayChosenNowhereSendsTheSceneBackToTheMenus) {
  // Cleared before the scene starts, so that the replay player finds no game to show.
  Run([] { ReplayManager::S().pgnReplay_loaded.reset(); });
  StartGame(GameMode::PGNPLAYER);
  host_->Step(2, kFrame);
  EXPECT_EQ(Run([] { return platform::SceneManager::activeSceneIndex(); }), kMenusScene);
}

TEST_F(GameScreenTest, ClockLabelsShowMinutesAndSeconds) {
  EXPECT_EQ(PlayMenuManager::ClockText(65.0f), "01:05");
  EXPECT_EQ(PlayMenuManager::ClockText(0.0f), "00:00");
  // Minutes do not roll over into hours: 7530 = 125 * 60 + 30.
  EXPECT_EQ(PlayMenuManager::ClockText(7530.0f), "125:30");
  StartTwoPlayers();
  Wait(1.5f);
  // Part seconds are cut off, not rounded: 1.5 seconds on white's clock show as 00:01, while
  // black's has not started.
  EXPECT_EQ(Text("panel_game/element_PlayerStats_0/playerstats_root/set_timer/info_timer"), "00:01");
  EXPECT_EQ(Text("panel_game/element_PlayerStats_1/playerstats_root/set_timer/info_timer"), "00:00");
  EXPECT_EQ(Text("panel_game/element_PlayerStats_0/element_MoveMax/lbl_MoveMax").substr(0, 1), "+");
  EXPECT_EQ(Text("panel_game/element_PlayerStats_0/playerstats_root/info_playername"), "Player 1");
}

}  // namespace

namespace {

TEST_F(GameScreenTest, SettingsFromThePauseMenuTakeEffectAndLeadBack) {
  StartTwoPlayers();
  Click("panel_game/button_pause");
  Click("gamePause/gamePause_set_offline/button_settings");
  EXPECT_TRUE(Shown("panelSettings"));
  EXPECT_FALSE(Shown("gamePause"));
  Click("panelSettings/opt_ShowMoves");
  Click("panelSettings/button_settingsBack");
  // The option starts switched on, so one press turns it to 0. Back then leads to the pause menu
  // it was opened from, not to the game.
  EXPECT_EQ(Run([] { return SessionManager::S().pref_pieces_showMoves; }), 0);
  EXPECT_FALSE(Shown("panelSettings"));
  EXPECT_TRUE(Shown("gamePause"));
}

TEST_F(GameScreenTest, TheViewButtonsOpenAsAGroupAndCloseWithAViewSwitch) {
  StartTwoPlayers();
  EXPECT_FALSE(Shown("panel_game/view_group"));
  Click("panel_game/button_viewGroup");
  EXPECT_TRUE(Shown("panel_game/view_group"));
  // StartTwoPlayers sets pref_camSwichMode to 1, the view that stays on one side, and the lock
  // button starts out locked.
  EXPECT_TRUE(Shown("panel_game/view_group/button_viewLock/sprite_lockView_Locked"));
  Click("panel_game/view_group/button_viewLock");
  EXPECT_TRUE(Shown("panel_game/view_group/button_viewLock/sprite_lockView_Unlocked"));
  Click("panel_game/view_group/button_viewSwitch");
  // The group closes some frames after the press, so its end is awaited, for at most 100 frames.
  ASSERT_TRUE(host_->RunUntil([&] { return !Shown("panel_game/view_group"); }, 100, kFrame));
  EXPECT_EQ(Run([] { return SessionManager::S().pref_cam_3dMode; }), 0);
}

// The back key closes what is open over the game before anything else: the
// pause menu resumes the game; only then does the key open the quit dialog,
// whose own back key closes it again and leaves the game as it was.
TEST_F(GameScreenTest, TheBackKeyClosesThePauseMenuBeforeItOpensTheQuitDialog) {
  StartGame(GameMode::OneP);
  WaitSettled();
  const auto quit_shown = [&] {
    return Run([] {
      QuitGameNormal* quit = QuitGameNormal::Instance();
      // A missing dialog object counts as not shown, so the check can be made before the dialog
      // was ever opened.
      return quit != nullptr && quit->quitgameObj && quit->quitgameObj->activeInHierarchy();
    });
  };
  const auto back = [&] {
    host_->PressKey(platform::KeyCode::Escape);
    host_->Step(2, kFrame);
  };
  Click("panel_game/button_pause");
  ASSERT_TRUE(Shown("gamePause"));
  back();
  EXPECT_FALSE(Shown("gamePause"));
  EXPECT_TRUE(Shown("panel_game"));
  // The first press was used up by the pause menu; it must not open the dialog as well.
  EXPECT_FALSE(quit_shown());
  back();
  ASSERT_TRUE(quit_shown());
  back();
  EXPECT_FALSE(quit_shown());
  EXPECT_TRUE(Shown("panel_game"));
  EXPECT_FALSE(Shown("gamePause"));
}

}  // namespace
