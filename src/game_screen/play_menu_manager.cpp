#include "game_screen/play_menu_manager.h"

#include "rules/chess_manager.h"
#include "session/session_manager.h"

void PlayMenuManager::OnGameOver(bool /*immidiate*/) {
  ChessManager* chess = chessManager.get();
  if (chess != nullptr) {
    chess->GameOutcome();
    if (SessionManager::GetGameMode() == GameMode::Online) {
      SessionManager::OnGameDone(static_cast<float>(chess->game_outcome));
    }
  }
  OnButtonResume();
  gameOverTiemer = true;
}

void PlayMenuManager::OnButtonResume() {
  if (ChessManager* chess = chessManager.get()) chess->ResumeGame();
}
