#pragma once
// The calls the rules core makes on the single instances above it: the online
// controller (game start, control words, outgoing moves and engine requests)
// and the replay store (the saved replay chosen for this game). Each fills its
// calls when one of it is created and clears them when the last one ends; every
// call reaches the current single instance, so a destroyed one is never called.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/device_context.h"
#include "types/hook_call.h"
#include "types/move_transmitt.h"
#include "types/pgn_replay.h"

class ChessManager;

struct RulesHooks {
  // NetConnector
  std::function<void(ChessManager& chess)> InitGameStart;
  std::function<void(const std::string& word)> TxMessage;
  std::function<void(const MoveTransmitt& move)> QueSendMove;
  // ReplayManager: its pgnReplay_loaded.
  std::function<std::optional<PgnReplay>()> LoadedReplay;

  static RulesHooks& S() { return platform::ClassState<RulesHooks>(); }
};
