// PlayMenuManager: the end-of-game sequence: ad, outcome, flash and sound, the
// two-second fade of the game panel and the game-over panel.
#include <algorithm>

#include "board/drag_mouse_orbit.h"
#include "game_screen/element_game_over.h"
#include "game_screen/neighbour_calls.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/sound_panel_fx.h"
#include "game_screen/scene_views.h"
#include "platform/runtime/time.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

// Passed to RunFx() for a checkmate; other endings pass 0.
constexpr float kCheckmateFlashDelay = 0.5f;
constexpr int kBeforeGameOverAdPlacement = 2;

}  // namespace

// Starts the sequence that StepGameOverFade() carries on frame by frame and GameOverMenu()
// completes.
void PlayMenuManager::OnGameOver(bool /*immidiate*/) {
  // Once per end of game: a second report of the same end changes nothing.
  if (gameOverTiemer) return;
  ChessManager* chess = Chess();
  if (chess == nullptr) return;
  neighbour::ShowVideoOrInterstitial(VireoSdk::instance());
  // Runs before `game_outcome` is read for the online report and for the flash.
  chess->GameOutcome();
  if (SessionManager::GetGameMode() == GameMode::Online) {
    SessionManager::OnGameDone(static_cast<float>(chess->game_outcome));
  }
  // Closes the pause and settings panels, but also shows the panel that fits the mode and asks for
  // the banner. The calls below must come later to override that: the game panel is shown in
  // replay mode too, and the banner is turned off at the end.
  OnButtonResume();
  gameOver_Done = false;
  gameOverTiemer = true;
  gameOver_time = 0.0f;
  hud::Show(panel_game, true);
  hud::Show(gamePause, false);
  HideDrawPopups();
  hud::Show(panel_Promotion, false);
  RunGameOverFx();
  neighbour::AdsBannerShow(AdManager::instance(), true);
}

// `game_outcome` runs from -1 to 1, so adding 1 gives the flash id: a loss of -1 becomes 0.
void PlayMenuManager::RunGameOverFx() {
  SoundPanelFx* fx = gameoverSoundFx.get();
  const ChessManager* chess = Chess();
  if (fx == nullptr || chess == nullptr) return;
  const GameCondition cond = ChessManager::GetGameConditions();
  const bool mate = cond == GameCondition::W_CHECKMATE || cond == GameCondition::B_CHECKMATE;
  // Flash ids: 0 lost, 1 draw, 2 won.
  fx->RunFx(chess->game_outcome + 1, mate ? kCheckmateFlashDelay : 0.0f);
}

// Called every frame by Update(), and idle unless an end has been reported and its panel is still
// to come. With a timeout of 2 seconds, the alpha at 1.5 seconds is 2 - 1.5 = 0.5.
void PlayMenuManager::StepGameOverFade() {
  if (!gameOverTiemer || gameOver_Done) return;
  gameOver_time += platform::Time::deltaTime();
  // Opaque for the first second, fading out in the second.
  hud::SetAlpha(panel_game, std::clamp(gameOver_timeout - gameOver_time, 0.0f, 1.0f));
  if (gameOver_time > gameOver_timeout) GameOverMenu();
}

void PlayMenuManager::GameOverMenu() {
  gameOver_time = 0.0f;
  // Stops the fade from running again, while `gameOverTiemer` stays set so that a repeated report
  // of this end is still ignored.
  gameOver_Done = true;
  hud::Show(panel_game, false);
  HideDrawPopups();
  hud::Show(gamePause, false);
  ChessManager* chess = Chess();
  if (ElementGameOver* panel = panel_gameOver.get()) {
    // Without a game the panel is given 0, the value of a draw.
    panel->Init(chess != nullptr ? chess->game_outcome : 0, ChessManager::GetGameConditions());
  }
  ShowGameOverPanel(true);
  if (chess != nullptr) if (DragMouseOrbit* cam = scene_views::CameraOf(chess)) cam->CamDemo(true);
  neighbour::AdsBannerShow(AdManager::instance(), true);
  // The answer is not used: the game-over panel is already up, so the sequence is complete with or
  // without an ad.
  if (SessionManager::S().ads_fs2_beforeGO_enabled) {
    neighbour::AdShowFullscreen(AdManager::instance(), kBeforeGameOverAdPlacement);
  }
}

void PlayMenuManager::ShowGameOverPanel(bool shown) {
  if (ElementGameOver* panel = panel_gameOver.get()) panel->gameObject().SetActive(shown);
}
