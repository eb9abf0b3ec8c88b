#pragma once
// The class-wide state of the rules core that lower subsystems read: the FEN
// and the condition of the current game. The rules core alone writes it; the
// session hub reads the condition when it applies a result, without knowing
// the rules core.
#include <string>

#include "types/game_condition.h"

struct ChessManagerState {
  std::string fen;
  GameCondition game_condition = GameCondition::OK;
  // The game was continued from the saved game; it is not offered as a replay.
  bool isGameContinued = false;
};
