// ChessManager: the game start by mode, the per-frame duties, a new game in
// the running scene, and quitting during an online game.
#include <exception>

#include "platform/core/log.h"
#include "platform/runtime/input.h"
#include "platform/runtime/time.h"
#include "rules/chess_manager.h"
#include "rules/orlek_manager.h"
#include "rules/rules_hooks.h"
#include "rules/rules_views.h"
#include "session/session_manager.h"

using platform::Log;

// Brings a game to the board according to the session's mode, then does the work of each frame and
// can start play again in the running scene. Start empties the record and the counts and takes one
// of three paths: a saved replay, a saved game or a new game. Positions go through SetUpPosition,
// so the board and its move codes change together. A computer that opens a new game is not asked
// at once: StartNewGame sets turn_pending, and Update calls Turn when the camera intro has ended.
void ChessManager::Start() {
  S().game_condition = GameCondition::OK;
  hooks::Call(RulesHooks::S().InitGameStart, *this);
  const GameMode mode = SessionManager::GetGameMode();
  S().isGameContinued = mode == GameMode::Loaded;
  if (mode == GameMode::Loaded) RestoreSavedOptions();
  SessionManager::OnGameStart();
  if (ChessClockView* clocks = playerTimeManager.get()) clocks->OnGameStart();

  // Cleared before the branch below, because LoadGame fills the captured counts again and
  // PgnReplayInit fills moverec.
  pCaptured_Pawn = pCaptured_Knight = pCaptured_Bishop = pCaptured_Rook = pCaptured_Queen = {};
  moverec.clear();
  moverec_index = 0;
  moverec_redo_available = 0;
  move_num = 0;

  if (mode == GameMode::PGNPLAYER) {
    PgnReplayInit();
  } else if (mode == GameMode::Loaded) {
    LoadGame();
  } else {
    StartNewGame();
  }
  if (ChessScreenView* menu = playMenuManager.get()) {
    menu->Init();
    menu->UpdateUI();
    menu->UpdateTurnInfo();
  }
}

// LoadGame also falls back to this when the saved position does not read; it has set the mode and
// side by then, so the test at the end still holds.
void ChessManager::StartNewGame() {
  InitLocalEngine(SessionManager::S().defauilt_ai_level);
  SetUpPosition(fen_initial);
  threefold_candidate = "";
  if (ChessBoardView* view = boardVisual.get()) view->Init();
  ShowGameFromLocalSide(true);
  // The computer opens once the intro is over.
  if (SessionManager::GetGameMode() == GameMode::OneP && SessionManager::GetSide() == -1) turn_pending = true;
}

// A refused FEN returns false with the board untouched. The pass with true must come last: both
// passes write the same codes and has-moves flags, and only that one refreshes the king squares
// and check flags.
bool ChessManager::SetUpPosition(const std::string& fen_text) {
  if (!Fen_to_Board(fen_text)) return false;
  GetPieceMoves(false);
  GetPieceMoves(true);
  return true;
}

void ChessManager::ShowGameFromLocalSide(bool intro) {
  if (ChessScreenView* menu = playMenuManager.get()) menu->InfoPlayerStatsSet();
  if (ChessCameraView* camera = dragMouseOrbit.get()) {
    camera->SwitchCamSide(SessionManager::GetSide(), false, true);
    if (intro) camera->CameraIntro();
  }
}

void ChessManager::InitLocalEngine(int level) {
  OrlekManager* engine = orlekManager.get();
  if (engine == nullptr) return;
  try {
    engine->InitEngineDifficulty(level);
  } catch (const std::exception& e) {
    Log::Error(std::string("InitEngineDifficulty failed: ") + e.what());
  }
}

void ChessManager::Update() {
  // A debugging aid on desktop keyboards: F1 writes the position to the log.
  if (platform::Input::GetKeyDown(platform::KeyCode::F1)) platform::Log::Info(S().fen);
  const ChessCameraView* camera = dragMouseOrbit.get();
  // While the intro runs, the pending turn, the idle timer, power saving and autoplay all wait.
  if (camera != nullptr && camera->camera_intro) return;
  if (turn_pending) {
    turn_pending = false;
    Turn();
  }
  if (platform::Input::touchCount() > 0 || platform::Input::GetMouseButton(0)) {
    activity_touch_passed = 0.0f;
  } else {
    activity_touch_passed += platform::Time::deltaTime();
  }
  UpdatePowerSaving();
  // Each redone ply lowers moverec_redo_available in MakeBoardMove, so autoplay stops by itself at
  // the end of the record.
  if (GetVisualsState() && SessionManager::GetGameMode() == GameMode::PGN_replay && pgn_autoplay &&
      moverec_redo_available > 0) {
    MoveRedo();
  }
}

void ChessManager::UpdatePowerSaving() {
  const ChessCameraView* camera = dragMouseOrbit.get();
  const bool camera_idle = camera == nullptr || !camera->animation_active;
  SessionManager::SetGamePowersaving(camera_idle && PiecesIdle() && !game_paused &&
                                     activity_touch_passed > kIdleSecondsForPowerSaving && !gameover);
}

void ChessManager::OnApplicationQuit() {
  // The opponent takes this as this player's resignation.
  if (SessionManager::GetGameMode() != GameMode::Online) return;
  hooks::Call(RulesHooks::S().TxMessage, "draw_forced");
}

// The text is taken by value: fen_loaded is cleared below, and the text itself is replaced when it
// is refused.
void ChessManager::NewGame(std::string fen_text) {
  Log::Info("NewGame");
  S().game_condition = GameCondition::OK;
  SessionManager::OnGameStart();
  pCaptured_Pawn = pCaptured_Knight = pCaptured_Bishop = pCaptured_Rook = pCaptured_Queen = {};
  enpassant_square = -1;
  active_side = +1;
  fen_loaded = "";
  // Replacing the text as well makes the comparisons below treat this as a fresh game, so no saved
  // captures are brought back.
  if (!SetUpPosition(fen_text)) {
    fen_text = fen_initial;
    SetUpPosition(fen_text);
  }
  if (ChessBoardView* view = boardVisual.get()) {
    view->ClearVisulSelectors();
    view->PiecesFromBoard();
    if (fen_text == fen_initial) view->SetCapruredPieces("");
  }
  // A game that did not begin at the start position is a continued one: its
  // captured pieces are those of the saved game.
  if (fen_text != fen_initial) RestoreSavedCaptures();
  // Only the index goes back; moverec and moverec_redo_available are kept, which is what a replay
  // steps through. After a game of 40 plies, PGN_Replay_Start sets 40 to redo and this leaves the
  // index at 0.
  moverec_index = 0;
  move_num = 0;
  gameover = false;
  S().game_condition = GameCondition::OK;
  ShowGameFromLocalSide(false);
  if (ChessBoardView* view = boardVisual.get()) view->MoveMarker(0);
  if (active_side != SessionManager::GetSide()) Turn();
  if (ChessScreenView* menu = playMenuManager.get()) menu->UpdateTurnInfo();
}
