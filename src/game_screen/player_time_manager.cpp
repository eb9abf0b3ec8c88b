#include "game_screen/player_time_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/scene_views.h"
#include "game_screen/game_screen_hooks.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/runtime/time.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

constexpr float kSecondsPerMinute = 60.0f;
// A peer reporting no move time this early in a turn is shown the full maximum.
constexpr float kMovemaxGraceSeconds = 10.0f;
// Online peers below this version know no per-move maximum.
constexpr int kFirstVersionWithMovemax = 3;

// Turn starts are measured on the monotonic clock, so a change of the device's
// wall clock during a game neither gives nor takes time.
int64_t Now() {
  const double seconds = platform::DeviceContext::Current().clock().MonotonicSeconds();
  return std::llround(seconds * static_cast<double>(PlayerTimeManager::kTicksPerSecond));
}

float MovemaxSeconds() { return static_cast<float>(SessionManager::GetTimeMoveMax()) * kSecondsPerMinute; }

GameCondition TimeOverOf(int losing_colour) {
  return losing_colour == +1 ? GameCondition::W_TIMEOVER : GameCondition::B_TIMEOVER;
}

}  // namespace

void PlayerTimeManager::Awake() { S().instance = platform::WeakRef<PlayerTimeManager>(*this); }

bool PlayerTimeManager::IsMovemaxActive() {
  const GameMode mode = SessionManager::GetGameMode();
  return SessionManager::GetTimeMoveMax() != 0 && mode != GameMode::OneP &&
         (mode != GameMode::Online || SessionManager::S().opponent_gamever >= kFirstVersionWithMovemax);
}

void PlayerTimeManager::OnGameStart() {
  const int limit_minutes = SessionManager::S().opt_time_limit;
  clock_dir = limit_minutes != 0 ? -1 : +1;
  timer_initial = static_cast<float>(limit_minutes) * kSecondsPerMinute;
  timer_player = {timer_initial, timer_initial};
  timer_player_initialTime = timer_player;
  timer_player_pausedTime = {0.0f, 0.0f};
  OverrideOpponentMovemax(0.0f);
  if (IsMovemaxActive()) OverrideOpponentMovemax(MovemaxSeconds());
  timeAbsolute_gameTurnTime = Now();
}

void PlayerTimeManager::Update() {
  const ChessManager* chess = chessManager.get();
  if (chess == nullptr || SessionManager::GetGameMode() == GameMode::PGN_replay) return;
  // A finished game keeps the clocks as they stood at its end; a take-back
  // that reopens it lets them run again.
  if (chess->GetGameOver()) return;
  const int running = RunningSlot();
  if (ClocksHeld()) {
    // The intro is charged to no one: the side to move discounts it. Other busy
    // time is discounted from the move time only.
    timer_player_pausedTime[IntroPlaying() ? running : 1 - running] += platform::Time::deltaTime();
    return;
  }
  Recompute(running);
  CheckClocks();
  CheckMoveTime();
}

void PlayerTimeManager::OnGameTurn() {
  const SessionManager::State& s = SessionManager::S();
  if (s.opt_time_limit != 0 && s.opt_time_move_incr > 0) {
    const bool slot1_to_move = RunningSlot() == 1;
    platform::Log::Info(std::string("AddPTimeIncrement ") + (slot1_to_move ? "True" : "False"));
    timer_player[slot1_to_move ? 0 : 1] += static_cast<float>(s.opt_time_move_incr);
  }
  Commit(0);
  if (SessionManager::GetGameMode() != GameMode::Online) Commit(1);
  timeAbsolute_gameTurnTime = Now();
  OverrideOpponentMovemax(0.0f);
  if (IsMovemaxActive()) OverrideOpponentMovemax(MovemaxSeconds());
}

void PlayerTimeManager::OverridePlayersTime(float t0, float t1, bool network, bool moveUndoRedo) {
  if (t0 >= 0.0f) timer_player[0] = t0;
  if (t1 >= 0.0f) timer_player[1] = t1;
  if (moveUndoRedo) timeAbsolute_gameTurnTime = Now();
  Commit(1);
  Recompute(1);
  if (network) return;
  Commit(0);
  Recompute(0);
}

void PlayerTimeManager::OverrideOpponentMovemax(float value) {
  if (value <= 0.0f && SecondsSinceTurnStart() < kMovemaxGraceSeconds) value = MovemaxSeconds();
  opponent_movemax_time = value;
}

float PlayerTimeManager::GetPlayerTimePassed(int side) const {
  const float clock = GetPlayerTime(side);
  const float used = clock_dir < 0 ? static_cast<float>(SessionManager::S().opt_time_limit) * kSecondsPerMinute - clock
                                   : clock;
  return std::max(used, 0.0f);
}

float PlayerTimeManager::GetPlayerCurrentMoveTime() const {
  const int running = RunningSlot();
  const float spent = SecondsSinceTurnStart() - timer_player_pausedTime[1 - running];
  if (SessionManager::GetGameMode() == GameMode::Online && running == 1) {
    return SessionManager::S().opponent_gamever >= kFirstVersionWithMovemax ? opponent_movemax_time : spent;
  }
  if (IsMovemaxActive()) return std::max(MovemaxSeconds() - spent, 0.0f);
  return spent;
}

float PlayerTimeManager::GetPlayerMoveTime() const {
  const float spent = SecondsSinceTurnStart() - timer_player_pausedTime[0];
  if (!IsMovemaxActive()) return spent;
  if (RunningSlot() == 0 && !ClocksHeld()) return std::max(MovemaxSeconds() - spent, 0.0f);
  return MovemaxSeconds();
}

int PlayerTimeManager::RunningSlot() const {
  const ChessManager* chess = chessManager.get();
  return chess != nullptr && chess->GetActiveSide() ? 1 : 0;
}

bool PlayerTimeManager::ClocksHeld() const {
  const ChessManager* chess = chessManager.get();
  if (chess == nullptr) return false;
  // The intro at game start is charged to no one, however the camera runs it.
  if (IntroPlaying()) return true;
  if (chess->GetVisualsState()) return false;
  // The promotion choice keeps the board busy for the buttons, but choosing
  // the piece is thinking time: only a camera animation holds the clocks then.
  const BoardVisual* view = scene_views::BoardOf(chess);
  if (view == nullptr || !view->pending_promotion) return true;
  const DragMouseOrbit* camera = scene_views::CameraOf(chess);
  return camera != nullptr && camera->animation_active;
}

bool PlayerTimeManager::IntroPlaying() const {
  const ChessManager* chess = chessManager.get();
  const DragMouseOrbit* camera = scene_views::CameraOf(chess);
  return camera != nullptr && camera->camera_intro;
}

float PlayerTimeManager::SecondsSinceTurnStart() const {
  return static_cast<float>(Now() - timeAbsolute_gameTurnTime) / static_cast<float>(kTicksPerSecond);
}

void PlayerTimeManager::Commit(int slot) {
  timer_player_initialTime[slot] = std::max(timer_player[slot], 0.0f);
  timer_player_pausedTime[slot] = 0.0f;
}

void PlayerTimeManager::Recompute(int slot) {
  // The opponent's clock of an online game comes only from the peer.
  if (SessionManager::GetGameMode() == GameMode::Online && slot == 1) return;
  time_passed = SecondsSinceTurnStart();
  timer_player[slot] =
      timer_player_initialTime[slot] + (time_passed - timer_player_pausedTime[slot]) * static_cast<float>(clock_dir);
  time_total = timer_player[slot];
  for (float& clock : timer_player) clock = std::max(clock, 0.0f);
}

void PlayerTimeManager::CheckClocks() {
  const ChessManager* chess = chessManager.get();
  const bool slot0_out = timer_player[0] == 0.0f;
  const bool slot1_out = timer_player[1] == 0.0f;
  if (!(slot0_out || slot1_out) || SessionManager::S().opt_time_limit == 0 || chess->GetGameOver()) return;
  // Slot 0 decides when both clocks ran out in the same frame.
  EndOnTime(slot0_out ? 0 : 1);
}

void PlayerTimeManager::CheckMoveTime() {
  const ChessManager* chess = chessManager.get();
  if (chess->GetGameOver() || !IsMovemaxActive() || GetPlayerCurrentMoveTime() != 0.0f) return;
  EndOnTime(RunningSlot());
}

void PlayerTimeManager::EndOnTime(int losing_slot) {
  ChessManager* chess = chessManager.get();
  hooks::Call(GameScreenHooks::S().TimeRespondSend);
  // Results of a game on one device are told from white's view, with slot 0
  // white.
  if (SessionManager::GetGameMode() == GameMode::TwoP) SessionManager::SetSide(1);
  const int local_side = SessionManager::GetSide();
  chess->SetGameConditions(TimeOverOf(losing_slot == 0 ? local_side : -local_side));
  chess->SetGameOver(true);
  PlayMenuManager* menu = playMenuManager ? playMenuManager.get() : scene_views::ScreenOf(chess);
  if (menu != nullptr) menu->OnGameOver(false);
}
