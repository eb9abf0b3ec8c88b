#include "game_screen/player_time_manager.h"

#include "session/session_manager.h"

void PlayerTimeManager::OnGameStart() {
  const int limit_minutes = SessionManager::S().opt_time_limit;
  clock_dir = limit_minutes != 0 ? -1 : +1;
  timer_initial = static_cast<float>(limit_minutes) * 60.0f;
  timer_player = {timer_initial, timer_initial};
  timer_player_initialTime = timer_player;
}

void PlayerTimeManager::OnGameTurn() {
  Commit(0);
  Commit(1);
}

void PlayerTimeManager::OverridePlayersTime(float t0, float t1, bool network, bool /*moveUndoRedo*/) {
  if (t0 >= 0.0f) timer_player[0] = t0;
  if (t1 >= 0.0f) timer_player[1] = t1;
  Commit(1);
  if (!network) Commit(0);
}

void PlayerTimeManager::Commit(int slot) {
  timer_player_initialTime[slot] = timer_player[slot] < 0.0f ? 0.0f : timer_player[slot];
}
