#pragma once
// The calls the menus make on the online layer above them: timers reset before
// the game scene loads, and whether the connection layer is online (for the
// globe indicators). The online layer fills them when its controller or
// connection layer is created and clears them when the last one ends; every
// call reaches the current single instance.
#include <functional>

#include "platform/runtime/device_context.h"
#include "types/hook_call.h"

struct MenusHooks {
  // NetConnector
  std::function<void()> PrepareTimers;
  // NetworkManager: its status_online flag.
  std::function<bool()> IsStatusOnline;

  static MenusHooks& S() { return platform::ClassState<MenusHooks>(); }
};
