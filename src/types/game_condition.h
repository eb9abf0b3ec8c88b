#pragma once
// The game's name for how a game stands after a move; the chess library owns it.
#include "chess/game_condition.h"

using chess::GameCondition;
