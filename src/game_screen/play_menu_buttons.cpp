// PlayMenuManager: the buttons of normal play, the pause menu and the replay
// player, and leaving the game scene.
#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "game_screen/element_game_over.h"
#include "game_screen/neighbour_calls.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/sound_panel_fx.h"
#include "game_screen/scene_views.h"
#include "menus/menu_settings.h"
#include "platform/core/log.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using scene_views::CameraOf;

// Ignored while the board is still busy or the end-of-game fade runs. With the game already over,
// the screen is first returned to play and the end sequence reset; only then is the move taken
// back.
void PlayMenuManager::OnButtonMoveUndo() {
  ChessManager* chess = Chess();
  if (chess == nullptr || !BoardIdle() || EndFadeRunning()) return;
  if (chess->GetGameOver()) {
    // Back to play: the next end of the game runs the whole sequence again.
    hud::Show(panel_game, true);
    // StepGameOverFade() has faded this panel out, so showing it again is not enough; its alpha
    // must be restored too.
    hud::SetAlpha(panel_game, 1.0f);
    ShowGameOverPanel(false);
    if (SoundPanelFx* fx = gameoverSoundFx.get()) fx->Cancel();
    if (DragMouseOrbit* cam = CameraOf(chess)) cam->CamDemo(false);
    // OnGameOver() returns at once while `gameOverTiemer` is set, so it has to be cleared here for
    // a later end to be noticed.
    gameOverTiemer = false;
    gameOver_Done = false;
    gameOver_time = 0.0f;
  }
  chess->MoveUndo();
}

void PlayMenuManager::OnButtonMoveRedo() {
  ChessManager* chess = Chess();
  if (chess == nullptr || !BoardIdle() || EndFadeRunning()) return;
  chess->MoveRedo();
}

// In replay mode this leaves the scene through AdsShowFullScreen() and opens no pause menu. In the
// other modes it swaps the game panel for the pause menu and pauses the game. The draw button
// stays pressable at an offer count of 0 or 1 and is disabled from 2.
void PlayMenuManager::OnButtonPause() {
  ChessManager* chess = Chess();
  if (chess == nullptr || !BoardIdle() || EndFadeRunning()) return;
  const GameMode mode = SessionManager::GetGameMode();
  if (mode == GameMode::PGN_replay) {
    hud::Show(pgn_Player, false);
    AdsShowFullScreen();
  } else {
    hud::Show(panel_game, false);
    const bool online = mode == GameMode::Online;
    hud::Show(gamePause_set_online, online);
    hud::Show(gamePause_set_offline, !online);
    // Two offers a game.
    hud::SetPressable(button_offerDraw, SessionManager::GetDrawOfferCount(false) <= 1);
    hud::Show(gamePause, true);
    neighbour::AdsBannerShow(AdManager::instance(), true);
    chess->PauseGame();
  }
  if (DragMouseOrbit* cam = CameraOf(chess)) cam->CamDemo(true);
  if (VireoSdk* sdk = VireoSdk::instance()) sdk->ShowInterstitial();
}

// The side is changed in the session, not in the running game. The restart then takes the same way
// out as OnButtonExit(), including the report of the result.
void PlayMenuManager::OnButtonRestart() {
  // A new one-player game gives the player the other colours; a two-player
  // game starts again with white below.
  switch (SessionManager::GetGameMode()) {
    case GameMode::OneP:
      SessionManager::SetSide(-SessionManager::GetSide());
      break;
    case GameMode::TwoP:
      SessionManager::SetSide(1);
      break;
    default:
      break;
  }
  // StepLeaveWait() reads this flag to load the game scene instead of the menus.
  restart_pending = true;
  OnButtonExit();
}

void PlayMenuManager::OnButtonExit() {
  // Leaving before the end of the game counts as a draw.
  const ChessManager* chess = Chess();
  // Without a game, `over` is false and the result is 0, the same as for a game left early.
  const bool over = chess != nullptr && chess->GetGameOver();
  SessionManager::OnGameDone(over ? static_cast<float>(chess->game_outcome) : 0.0f);
  AdsShowFullScreen();
}

// Unlike OnButtonExit(), this reports no result to the session: the game is saved, not finished.
void PlayMenuManager::OnButtonSaveAndExit() {
  ChessManager* chess = Chess();
  if (chess == nullptr) return;
  if (!chess->SaveGame()) {
    // Leaving now would lose the game; the pause menu stays.
    platform::Log::Error("OnButtonSaveAndExit: the game could not be saved; staying in the game");
    return;
  }
  AdsShowFullScreen();
}

// `mode` is a reference into the session's state, so the new value is stored before the camera is
// told to apply the view.
void PlayMenuManager::OnButtonViewSwitch() {
  int& mode = SessionManager::S().pref_cam_3dMode;
  mode = mode == 1 ? 0 : 1;
  if (DragMouseOrbit* cam = CameraOf(Chess())) cam->ApplyViewMode(false);
}

// Not forced, so SwitchOrient() toggles the stored orientation and ignores its second argument.
void PlayMenuManager::OnButtonSwitchOrient() {
  SwitchOrient(false, false);
  neighbour::RequestBanner(AdManager::instance());
}

// ShowLockIcons() reads the camera's drag flag, so it has to follow the toggle. Without a camera
// nothing toggles and the icons follow `settings_camLocked`.
void PlayMenuManager::OnButtonViewLock() {
  DragMouseOrbit* camera = CameraOf(Chess());
  if (camera != nullptr) camera->CamEnable(!camera->drag_enabled);
  ShowLockIcons();
}

void PlayMenuManager::OnButtonViewReset() { if (DragMouseOrbit* cam = CameraOf(Chess())) cam->ResetView(); }

// Closes what OnPromotion() opened. The panels are swapped back even when there is no board to
// take the letter.
void PlayMenuManager::PromotionChosen(const std::string& letter) {
  ChessManager* chess = Chess();
  if (BoardVisual* board = scene_views::BoardOf(chess)) board->OnPromotionSelected(letter);
  hud::Show(panel_Promotion, false);
  hud::Show(panel_game, true);
}

void PlayMenuManager::OnButtonMakeMove() {
  ChessManager* chess = Chess();
  if (BoardVisual* board = scene_views::BoardOf(chess)) board->OnMakeMove();
}

// The settings panel belongs to the pause menu here, so its open and close handlers are called
// directly; OnButtonSettingsBack() calls the closing one and brings the pause menu back.
void PlayMenuManager::OnButtonSettings() {
  hud::Show(panelSettings, true);
  hud::Show(gamePause, false);
  if (MenuSettings* settings = menuSettings.get()) settings->OnMenuOpened();
}

void PlayMenuManager::OnButtonSettingsBack() {
  if (MenuSettings* settings = menuSettings.get()) settings->OnMenuClosed();
  hud::Show(panelSettings, false);
  hud::Show(gamePause, true);
}

// Turns the finished game's screen into the replay player: the result is reported, the game-over
// panel gives way to the player, and then the replay starts. The banner's answer goes to
// AdsBannerUI(), which places the stats to suit.
void PlayMenuManager::OnPGN_Replay() {
  ChessManager* chess = Chess();
  if (chess == nullptr) return;
  SessionManager::OnGameDone(static_cast<float>(chess->game_outcome));
  PgnUIMode();
  chess->PGN_Replay_Start();
  AdsBannerUI(neighbour::AdsBannerShow(AdManager::instance(), false));
}

void PlayMenuManager::OnButtonPgnPlayerExit() {
  hud::Show(pgn_Player, false);
  if (ChessManager* chess = Chess()) chess->PauseGame();
}

// The common way out of the scene. It hides the panels and starts the wait; the scene itself
// changes later, in StepLeaveWait().
void PlayMenuManager::AdsShowFullScreen() {
  hud::Show(panel_game, false);
  hud::Show(pgn_Player, false);
  hud::Show(gamePause, false);
  HideDrawPopups();
  hud::Show(panel_Promotion, false);
  hud::Show(panel_screen_ads, true);
  // From here StepLeaveWait() adds the frame time to `screen_ads_timer` until it reaches
  // kLeaveScreenSeconds. A shown ad starts the count at 0 and so gets the whole wait.
  screen_ads_pending = true;
  // Without an ad the scene changes on the next frame.
  screen_ads_timer = neighbour::AdShowFullscreen(AdManager::instance(), kLeaveAdPlacement) ? 0.0f : 9999.0f;
}
