#pragma once
// The two chess clocks of the game scene, by slot: slot 0 is the local player
// (white with two players on one device), slot 1 the opponent. This version
// holds and sets the clock values; it does not count time frame by frame.
#include <array>

#include "platform/runtime/component.h"

class PlayerTimeManager : public platform::Component {
 public:
  std::array<float, 2> timer_player{};
  std::array<float, 2> timer_player_initialTime{};
  float timer_initial = 0.0f;
  // -1 counting down from a time limit, +1 counting up.
  int clock_dir = +1;

  // Both clocks start from the time limit of the session's options.
  void OnGameStart();
  // Commits both clocks at the change of turn.
  void OnGameTurn();
  // A value of 0 or more replaces that slot's clock, a negative one leaves it.
  void OverridePlayersTime(float t0, float t1, bool network, bool moveUndoRedo);
  float GetPlayerTime(int side) const { return timer_player[side == 0 ? 0 : 1]; }

 private:
  void Commit(int slot);
};
