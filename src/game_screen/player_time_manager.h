#pragma once
// The two chess clocks of the game scene, by slot: slot 0 is the local player
// (white with two players on one device), slot 1 the opponent. The running
// clock counts down from the time limit, or up without one. A move's animation
// and the camera intro are charged to no one; other busy time is charged to the
// running clock but left out of the move time. A clock or the per-move time
// running out ends the game. The clocks stand while the game is over.
#include <array>
#include <cstdint>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "rules/rules_views.h"
#include "types/game_condition.h"
#include "types/time_control.h"

class ChessManager;
class PlayMenuManager;

class PlayerTimeManager : public platform::Component, public ChessClockView {
 public:
  using TimeControl = ::TimeControl;

  // After the rules core, before the board view.
  static constexpr int kExecutionOrder = 200;
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  struct State {
    platform::WeakRef<PlayerTimeManager> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static PlayerTimeManager* instance() { return S().instance.get(); }

  platform::WeakRef<ChessManager> chessManager;
  platform::WeakRef<PlayMenuManager> playMenuManager;

  std::array<float, 2> timer_player{};
  std::array<float, 2> timer_player_initialTime{};
  // Busy time to discount, accumulated since the slot's last commit.
  std::array<float, 2> timer_player_pausedTime{};
  // Start of the current turn, in ticks of the monotonic clock.
  int64_t timeAbsolute_gameTurnTime = 0;
  float timer_initial = 0.0f;
  // -1 counting down from a time limit, +1 counting up.
  int clock_dir = +1;
  float time_passed = 0.0f;
  float time_total = 0.0f;
  float opponent_movemax_time = 0.0f;

  void Awake() override;
  // Recomputes the running clock, or counts busy time; then the time-over checks.
  void Update() override;

  // Both clocks start from the time limit of the session's options.
  void OnGameStart() override;
  // Adds the increment to the side that has just moved and commits both clocks.
  void OnGameTurn() override;
  // A value of 0 or more replaces that slot's clock, a negative one leaves it.
  void OverridePlayersTime(float t0, float t1, bool network, bool moveUndoRedo) override;
  void OverrideOpponentMovemax(float value);
  float GetPlayerTime(int side) const override { return timer_player[side == 0 ? 0 : 1]; }
  // Time used by a slot; never below 0 (an increment can lift a clock above
  // the limit).
  float GetPlayerTimePassed(int side) const;
  // Time left of the per-move maximum, or time spent on this move without one.
  float GetPlayerCurrentMoveTime() const;
  // The local move time reported to the peer.
  float GetPlayerMoveTime() const;
  // The per-move maximum applies to this game.
  static bool IsMovemaxActive();

 private:
  int RunningSlot() const;
  bool ClocksHeld() const;
  bool IntroPlaying() const;
  float SecondsSinceTurnStart() const;
  void Commit(int slot);
  void Recompute(int slot);
  void CheckClocks();
  void CheckMoveTime();
  void EndOnTime(int losing_slot);
};
