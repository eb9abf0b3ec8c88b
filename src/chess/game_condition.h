#pragma once

namespace chess {
// How a game stands after a move: still going (OK) or how it ended.
enum class GameCondition {
  OK = 0,
  FIFTYMOVES = 1,
  THREEFOLD = 2,
  PLAYER_RESIGNED = 3,
  PLAYER_DISCONNECTED = 4,
  OPPONENT_RESIGNED = 5,
  OPPONENT_DISCONNECTED = 6,
  DRAW_AGREEMENT = 7,
  STALEMATE_W = 8,
  STALEMATE_B = 9,
  W_CHECKMATE = 10,
  B_CHECKMATE = 11,
  W_TIMEOVER = 12,
  B_TIMEOVER = 13,
  INSUFFICIENT = 14,
};

}  // namespace chess
