#pragma once
// The game-over panel: the result and its reason, each side's name, flag and
// time used, the rating change, and the buttons to take back, play again or
// offer a rematch, and save the game as a replay.
#include <array>
#include <string>

#include "game_screen/hud_widget.h"
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"
#include "types/game_condition.h"

class ChessManager;
class PlayerTimeManager;

class ElementGameOver : public platform::Component {
 public:
  // Where the buttons stand in landscape; in portrait they are centred.
  static constexpr float kButtonsLandscapeX = 260.0f;
  // Online peers from this version on take rematch offers.
  static constexpr int kFirstVersionWithRematch = 6;

  platform::WeakRef<PlayerTimeManager> pTime;
  platform::WeakRef<ChessManager> chessManager;

  // By slot: 0 the local player (white with two players on one device), 1 the opponent.
  std::array<Widget, 2> info_playername, flag, info_timer, set_timer;
  std::array<Widget, 2> info_Wins, info_Looses, info_Draw;
  // By colour: 0 white, 1 black.
  std::array<Widget, 2> info2_Checkmated, info2_RESIGNED, info2_DISCONNECTED, info2_TimeOver, info2_DrawByStalemate;
  Widget info2_DrawByAgreement, info2_DrawBy50, info2_DrawByThreeFold, info2_DrawByInsufficient;
  Widget set_elo_rating, elo_value, elo_fx_green, elo_fx_red;
  Widget infResigPanlty;
  std::array<Widget, 2> btn_undo;
  Widget btn_retake, btn_offerRematch, btn_saveReplay;
  Widget buttons_group;

  int game_outcome = 0;
  // The rating change the panel shows (the applied one, or the preview).
  int elo_delta_shown = 0;

  void Init(int _game_outcome, GameCondition game_cond);
  // Saves the game as a replay, once; a save that fails leaves the buttons as
  // they are so the player can try again.
  void OnBtnSaveReplay();
  void DisableRematchButton();

 private:
  void FillPlayers();
  void HideResults();
  void ShowRating();
  void ShowResult(GameCondition cond);
  void ShowPenalty(int points);
  // The penalty label's own text, before any prefix.
  std::string penalty_text_;
  bool penalty_text_read_ = false;
};
