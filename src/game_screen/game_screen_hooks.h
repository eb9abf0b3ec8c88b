#pragma once
// The calls the game screen and the clocks make on the online controller above
// them: control words, the end-of-game log, clock sending and the
// disconnection indicators. The controller fills them when one of it is created
// and clears them when the last one ends; every call reaches the current single
// instance, so a destroyed one is never called.
#include <functional>
#include <string>

#include "platform/runtime/device_context.h"
#include "types/game_condition.h"
#include "types/hook_call.h"

struct GameScreenHooks {
  // NetConnector
  std::function<void(const std::string& word)> TxMessage;
  std::function<void(GameCondition condition)> LogEndgame;
  std::function<void()> TimeRespondSend;
  std::function<bool(bool opponent)> GetDisconnectionIndicatorState;
  std::function<float(bool opponent)> GetDisconnectionIndicatorValue;

  static GameScreenHooks& S() { return platform::ClassState<GameScreenHooks>(); }
};
