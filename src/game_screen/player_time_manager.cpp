#include "game_screen/player_time_manager.h"

#include "board/drag_mouse_orbit.h"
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

int64_t Now() { return platform::DeviceContext::Current().clock().LocalTicks(); }

float MovemaxSeconds() { return static_cast<float>(SessionManager::GetTimeMoveMax()) * kSecondsPerMinute; }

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
  OverrideOpponentMovemax(0.0f);
  if (IsMovemaxActive()) OverrideOpponentMovemax(MovemaxSeconds());
  timeAbsolute_gameTurnTime = Now();
}

void PlayerTimeManager::Update() {
  const ChessManager* chess = chessManager.get();
  if (chess == nullptr || SessionManager::GetGameMode() == GameMode::PGN_replay) return;
  const int running = RunningSlot();
  if (!chess->GetVisualsState()) {
    // The intro is charged to no one: the side to move discounts it. Other busy
    // time is discounted from the move time only.
    const DragMouseOrbit* camera = chess->dragMouseOrbit.get();
    const bool intro = camera != nullptr && camera->camera_intro;
    timer_player_pausedTime[intro ? running : 1 - running] += platform::Time::deltaTime();
    return;
  }
  Recompute(running);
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

int PlayerTimeManager::RunningSlot() const {
  const ChessManager* chess = chessManager.get();
  return chess != nullptr && chess->GetActiveSide() ? 1 : 0;
}

float PlayerTimeManager::SecondsSinceTurnStart() const {
  return static_cast<float>(Now() - timeAbsolute_gameTurnTime) / static_cast<float>(platform::kTicksPerSecond);
}

void PlayerTimeManager::Commit(int slot) {
  timer_player_initialTime[slot] = timer_player[slot] < 0.0f ? 0.0f : timer_player[slot];
  timer_player_pausedTime[slot] = 0.0f;
}

void PlayerTimeManager::Recompute(int slot) {
  // The opponent's clock of an online game comes only from the peer.
  if (SessionManager::GetGameMode() == GameMode::Online && slot == 1) return;
  time_passed = SecondsSinceTurnStart();
  timer_player[slot] =
      timer_player_initialTime[slot] + (time_passed - timer_player_pausedTime[slot]) * static_cast<float>(clock_dir);
  time_total = timer_player[slot];
  for (float& clock : timer_player) {
    if (clock < 0.0f) clock = 0.0f;
  }
}
