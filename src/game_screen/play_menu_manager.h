#pragma once
// The in-game heads-up display. This version keeps the screen state the rules
// core changes (the game-over sequence, the move-time elements, resuming a
// paused game); it draws nothing.
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class ChessManager;

class PlayMenuManager : public platform::Component {
 public:
  platform::WeakRef<ChessManager> chessManager;

  // The game-over fade has started.
  bool gameOverTiemer = false;
  // The move-time elements are visible.
  bool movemax_shown = true;

  // The end-of-game sequence: the outcome is computed (and, online, reported
  // to the session at once) and the game-over fade starts.
  void OnGameOver(bool immidiate);
  void HideMoveMax() { movemax_shown = false; }
  // Closes the pause state and resumes the game.
  void OnButtonResume();
};
