#include "game_screen/play_menu_manager.h"

#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void PlayMenuManager::Awake() { S().instance = platform::WeakRef<PlayMenuManager>(*this); }

void PlayMenuManager::Init() {
  HideMoveMax();
  UpdateTurnInfo();
}

void PlayMenuManager::InfoPlayerStatsSet() {
  State& s = S();
  s.player1_name = Trimmed(SessionManager::GetPlayerName(false));
  s.player2_name = "";
  switch (SessionManager::GetGameMode()) {
    case GameMode::Online:
      s.player2_name = Trimmed(SessionManager::GetOnlineGameInfo().player_opponent.name);
      break;
    case GameMode::OneP:
      s.player2_name = SessionManager::S().p2_player_name;
      break;
    case GameMode::TwoP:
      s.player1_name = "Player 1";
      s.player2_name = "Player 2";
      break;
    default:
      break;
  }
}

void PlayMenuManager::UpdateTurnInfo() {
  const ChessManager* chess = chessManager.get();
  movemax_slot = chess != nullptr && chess->GetActiveSide() ? 1 : 0;
  movemax_shown = true;
}

void PlayMenuManager::UpdateUI() {
  const ChessManager* chess = chessManager.get();
  redo_shown = chess != nullptr && chess->moverec_redo_available != 0;
}

void PlayMenuManager::PgnUIMode() {
  game_panel_shown = false;
  pgn_player_shown = true;
}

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
  game_panel_shown = SessionManager::GetGameMode() != GameMode::PGN_replay;
  pgn_player_shown = !game_panel_shown;
  if (ChessManager* chess = chessManager.get()) chess->ResumeGame();
}
