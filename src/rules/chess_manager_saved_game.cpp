// ChessManager: saving the game in progress to the preference store and
// continuing it in a later run.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"
#include "rules/chess_manager.h"
#include "rules/rules_views.h"
#include "chess/fen.h"
#include "chess/move_text.h"
#include "session/session_manager.h"

using namespace chess;

using platform::Log;

namespace {

constexpr const char* kKeyMode = "savegame_mode";
constexpr const char* kKeyFen = "savegame_fen";
constexpr const char* kKeySide = "savegame_side";
constexpr const char* kKeyP2Name = "savegame_p2name";
constexpr const char* kKeyLevel = "savegame_defauilt_ai_level";
constexpr const char* kKeyAiElo = "savegame_ai_elo";
constexpr const char* kKeyUseAiOnline = "savegame_use_ai_online";
constexpr const char* kKeyTimer0 = "savegame_timer_player_0";
constexpr const char* kKeyTimer1 = "savegame_timer_player_1";
constexpr const char* kKeyTimeLimit = "savegame_opt_time_limit";
constexpr const char* kKeyTimeIncr = "savegame_opt_time_move_incr";
constexpr const char* kKeyCapturedByWhite = "savegame_pCap_w";
constexpr const char* kKeyCapturedByBlack = "savegame_pCap_b";
constexpr const char* kKeyCapturedRows = "savegame_pCap_board";

constexpr const char* kModeOneP = "OneP";
constexpr const char* kModeTwoP = "TwoP";
constexpr int kHighestLevel = 9;
// Each count is stored as one digit.
constexpr int kLargestStoredCount = 9;

platform::PrefStore& Prefs() { return platform::DeviceContext::Current().prefs(); }

int SideFrom(int stored) { return stored == -1 ? -1 : +1; }

// The captured counts in their stored order: pawn, bishop, knight, queen, rook.
std::array<std::array<int, 2>*, 5> CountsInStoredOrder(ChessManager& chess) {
  return {&chess.pCaptured_Pawn, &chess.pCaptured_Bishop, &chess.pCaptured_Knight, &chess.pCaptured_Queen,
          &chess.pCaptured_Rook};
}

std::string CountsText(ChessManager& chess, int index) {
  std::string text;
  for (const std::array<int, 2>* counts : CountsInStoredOrder(chess)) {
    text += static_cast<char>('0' + std::clamp((*counts)[index], 0, kLargestStoredCount));
  }
  return text;
}

// A missing character or one that is not a digit counts 0.
void ReadCounts(ChessManager& chess, int index, std::string_view text) {
  const auto counts = CountsInStoredOrder(chess);
  for (size_t i = 0; i < counts.size(); ++i) {
    const char c = i < text.size() ? text[i] : '0';
    (*counts[i])[index] = c >= '0' && c <= '9' ? c - '0' : 0;
  }
}

}  // namespace

bool ChessManager::SaveGame() {
  platform::PrefStore& prefs = Prefs();
  const SessionManager::State& s = SessionManager::S();
  const ChessClockView* clocks = playerTimeManager.get();
  prefs.SetString(kKeyFen, S().fen);
  prefs.SetInt(kKeySide, SessionManager::GetSide());
  prefs.SetString(kKeyP2Name, s.p2_player_name);
  prefs.SetInt(kKeyLevel, s.defauilt_ai_level);
  prefs.SetInt(kKeyAiElo, s.ai_elo);
  prefs.SetFloat(kKeyTimer0, clocks != nullptr ? clocks->GetPlayerTime(0) : 0.0f);
  prefs.SetFloat(kKeyTimer1, clocks != nullptr ? clocks->GetPlayerTime(1) : 0.0f);
  prefs.SetInt(kKeyTimeLimit, s.opt_time_limit);
  prefs.SetInt(kKeyTimeIncr, s.opt_time_move_incr);
  prefs.SetString(kKeyUseAiOnline, s.use_ai_online ? "True" : "False");
  prefs.SetString(kKeyCapturedByWhite, CountsText(*this, 0));
  prefs.SetString(kKeyCapturedByBlack, CountsText(*this, 1));
  const ChessBoardView* view = boardVisual.get();
  prefs.SetString(kKeyCapturedRows, view != nullptr ? view->GetCapturedPieces() : "");
  prefs.SetString(kKeyMode, SessionManager::GetGameMode() == GameMode::TwoP ? kModeTwoP : kModeOneP);
  const bool saved = prefs.Save();
  if (!saved) Log::Error("SaveGame: the game in progress could not be stored");
  return saved;
}

// The options the game was saved with, taken before the session's game start
// so that the clocks, the connection mode and the rating rule see them.
void ChessManager::RestoreSavedOptions() {
  const platform::PrefStore& prefs = Prefs();
  SessionManager::State& s = SessionManager::S();
  s.opt_time_limit = std::max(0, prefs.GetInt(kKeyTimeLimit));
  s.opt_time_move_incr = std::max(0, prefs.GetInt(kKeyTimeIncr));
  s.defauilt_ai_level = std::clamp(prefs.GetInt(kKeyLevel), 0, kHighestLevel);
  s.ai_elo = std::clamp(prefs.GetInt(kKeyAiElo, SessionManager::kEloMin), SessionManager::kEloMin,
                        SessionManager::kAiEloMax);
  s.use_ai_online = prefs.GetString(kKeyUseAiOnline) == "True";
  if (prefs.GetString(kKeyMode) == kModeOneP) {
    SessionManager::SetOpponentElo(s.use_ai_online ? s.ai_elo : SessionManager::OrlekLevelToElo(s.defauilt_ai_level));
  } else {
    SessionManager::SetOpponentElo(s.elo);
  }
}

void ChessManager::RestoreSavedCaptures() {
  const platform::PrefStore& prefs = Prefs();
  ReadCounts(*this, 0, prefs.GetString(kKeyCapturedByWhite));
  ReadCounts(*this, 1, prefs.GetString(kKeyCapturedByBlack));
  if (ChessBoardView* view = boardVisual.get()) view->SetCapruredPieces(prefs.GetString(kKeyCapturedRows));
}

void ChessManager::LoadGame() {
  platform::PrefStore& prefs = Prefs();
  const bool one_player = prefs.GetString(kKeyMode) == kModeOneP;
  SessionManager::SetSide(one_player ? SideFrom(prefs.GetInt(kKeySide, 1)) : +1);
  SessionManager::SetGameMode(one_player ? GameMode::OneP : GameMode::TwoP);
  SessionManager::S().p2_player_name = prefs.GetString(kKeyP2Name);
  // The saved game can be continued once.
  prefs.SetString(kKeyMode, "");
  prefs.Save();

  const std::string saved_fen = prefs.GetString(kKeyFen);
  if (!ReadFen(saved_fen).position) {
    Log::Error("LoadGame: the saved position does not read, starting a new game: " + LoggableText(saved_fen));
    S().isGameContinued = false;
    StartNewGame();
    return;
  }
  fen_loaded = saved_fen;
  if (ChessClockView* clocks = playerTimeManager.get()) {
    clocks->OverridePlayersTime(prefs.GetFloat(kKeyTimer0), prefs.GetFloat(kKeyTimer1), false, true);
  }
  SetUpPosition(saved_fen);
  if (ChessBoardView* view = boardVisual.get()) view->Init();
  InitLocalEngine(SessionManager::S().defauilt_ai_level);
  RestoreSavedCaptures();
  ShowGameFromLocalSide(true);
  // A game saved as it ended, or whose position was edited into one that is
  // over, ends now: else nobody could move. Otherwise the computer answers
  // during the intro; with two players black is handed the move.
  if (!EndIfPositionIsOver() && active_side != SessionManager::GetSide()) Turn();
  if (ChessScreenView* menu = playMenuManager.get()) menu->UpdateTurnInfo();
}
