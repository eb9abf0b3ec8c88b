// ChessManager: passing the turn once a move is complete.
#include "game_screen/player_time_manager.h"
#include "rules/chess_manager.h"

void ChessManager::Turn() {
  if (PlayerTimeManager* clocks = playerTimeManager.get()) clocks->OnGameTurn();
}
