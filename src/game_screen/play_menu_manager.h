#pragma once
// The in-game heads-up display. This version keeps the screen state the rules
// core sets up and changes (names, the move-time element of the side to move,
// the redo button, the replay player, the game-over sequence, resuming a paused
// game); it draws nothing.
#include <array>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class ChessManager;

class PlayMenuManager : public platform::Component {
 public:
  // Last of the game scene's components.
  static constexpr int kExecutionOrder = 500;

  struct State {
    platform::WeakRef<PlayMenuManager> instance;
    // The names shown for slot 0 and slot 1.
    std::string player1_name;
    std::string player2_name;
  };
  static State& S() { return platform::ClassState<State>(); }
  static PlayMenuManager* instance() { return S().instance.get(); }

  platform::WeakRef<ChessManager> chessManager;

  // The game-over fade has started.
  bool gameOverTiemer = false;
  // The move-time element of slot movemax_slot is shown.
  bool movemax_shown = true;
  int movemax_slot = 0;
  // The redo button is shown.
  bool redo_shown = false;
  // Replay mode: the replay player panel replaces the game panel; its pause
  // icon shows while autoplaying, its play icon otherwise.
  bool game_panel_shown = true;
  bool pgn_player_shown = false;
  bool pgn_icon_pause_shown = false;

  void Awake() override;

  // Sets up the screen at game start.
  void Init();
  // The players' names for the mode.
  void InfoPlayerStatsSet();
  // Shows the move-time element of the slot to move.
  void UpdateTurnInfo();
  void HideMoveMax() { movemax_shown = false; }
  // The redo button follows the rules core's redoable plies.
  void OnMoveMade() { UpdateUI(); }
  void UpdateUI();
  // The replay player replaces the game panel.
  void PgnUIMode();
  void PgnPlayerIcons(bool autoplay) { pgn_icon_pause_shown = autoplay; }
  // The end-of-game sequence: the outcome is computed (and, online, reported
  // to the session at once) and the game-over fade starts.
  void OnGameOver(bool immidiate);
  // Closes the pause state and resumes the game.
  void OnButtonResume();
};
