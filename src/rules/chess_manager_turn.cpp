// ChessManager: the visual-completion handshake and passing the turn.
#include "rules/chess_manager.h"
#include "rules/rules_views.h"
#include "session/session_manager.h"

// Completion step of a move animation; each call carries a paired undo or redo one ply further. A
// paired undo from index 6 goes to 5 with undo_move_pending set, then MoveUndo here goes to 4 and
// clears the flag. The view must clear its movement flags before calling, because MoveUndo returns
// at once while they are set and the ply would stay pending.
void ChessManager::OnVisualCompleted() {
  if (undo_move_pending) {
    // The second ply of a paired undo, then of a paired redo asked for meanwhile.
    MoveUndo();
    if (redo_move_pending) MoveRedo();
  } else if (redo_move_pending) {
    MoveRedo();
  } else if (SessionManager::GetGameMode() != GameMode::PGN_replay) {
    GameConditionsUpdate();
  }
  if (ChessScreenView* menu = playMenuManager.get()) menu->OnMoveMade();
}

void ChessManager::Turn() {
  const GameMode mode = SessionManager::GetGameMode();
  if (ChessClockView* clocks = playerTimeManager.get()) clocks->OnGameTurn();
  ChessScreenView* menu = playMenuManager.get();
  // With two players the local side has not been flipped yet, so that mode refreshes the display
  // further down.
  if (mode != GameMode::TwoP && menu != nullptr) menu->UpdateTurnInfo();

  const bool local_side_to_move = active_side == SessionManager::GetSide();
  switch (mode) {
    case GameMode::Online:
      // Also after the move that ended the game: the opponent must see it.
      if (!local_side_to_move) QueueMoveRequest({MoveTransmitt::kEngineOpponent, 0, last_move, move_num, S().fen, threefold_candidate});
      break;
    case GameMode::OneP:
      if (!local_side_to_move && !gameover) EngineRequest(SessionManager::S().use_ai_online);
      break;
    case GameMode::TwoP:
      if (gameover) break;
      // The local side is always the side to choose a move.
      SessionManager::SetSide(-SessionManager::GetSide());
      // Both the display and the camera read the side set just above, so they must follow the
      // flip.
      if (SessionManager::S().pref_camSwichMode != 0) {
        if (menu != nullptr) menu->UpdateTurnInfo();
      } else if (ChessCameraView* camera = dragMouseOrbit.get()) {
        camera->SwitchCamSide(SessionManager::GetSide(), true, false);
      }
      break;
    default:
      break;
  }
}

// A missing view counts as idle, so a destroyed board view cannot hold up the callers.
bool ChessManager::PiecesIdle() const {
  const ChessBoardView* view = boardVisual.get();
  return view == nullptr || (!view->piece_movement && !view->piece_animation_pending);
}

bool ChessManager::GetVisualsState() const {
  const ChessCameraView* camera = dragMouseOrbit.get();
  const ChessBoardView* view = boardVisual.get();
  const bool camera_idle = camera == nullptr || !camera->animation_active;
  const bool promotion_open = view != nullptr && view->pending_promotion;
  return camera_idle && PiecesIdle() && !promotion_open;
}

// With two players, true while side -1 is to move. Otherwise true while the local side is not to
// move: local side -1 and active_side 1 give true.
bool ChessManager::GetActiveSide() const {
  if (SessionManager::GetGameMode() == GameMode::TwoP) return active_side == -1;
  return active_side != SessionManager::GetSide();
}

bool ChessManager::ComputerToMove() const {
  return SessionManager::GetGameMode() == GameMode::OneP && !gameover && active_side != SessionManager::GetSide();
}
