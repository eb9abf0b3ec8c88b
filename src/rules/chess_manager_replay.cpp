// ChessManager: replaying the game just finished or a saved replay, ply by ply.
#include <optional>

#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "rules/chess_manager.h"
#include "rules/rules_hooks.h"
#include "rules/rules_views.h"
#include "chess/move_text.h"
#include "session/session_manager.h"

using namespace chess;

using platform::Log;

namespace {

// A replay file is outside input, so its move list is bounded, far above any
// real game: the halfmove limit ends a game after 50 half-moves without a
// capture or pawn move, and a game holds fewer than 130 of those.
constexpr size_t kMaxReplayPlies = 10000;

}  // namespace

void ChessManager::PGN_Replay_Start() {
  moverec_redo_available = moverec_index;
  terminate_user_interaction = true;
  SessionManager::SetGameMode(GameMode::PGN_replay);
  NewGame(fen_loaded.empty() ? std::string(fen_initial) : fen_loaded);
}

void ChessManager::PgnReplayInit() {
  // Saved replays hold only the moves' SAN, so they step forward only.
  if (platform::GameObject* back = pgn_undo_btn.get()) back->SetActive(false);
  const auto& loaded_replay = RulesHooks::S().LoadedReplay;
  const std::optional<PgnReplay> loaded = loaded_replay ? loaded_replay() : std::nullopt;
  if (!loaded) Log::Error("PgnReplayInit: no replay was chosen");
  const PgnReplay replay = loaded ? *loaded : PgnReplay{};
  SessionManager::State& s = SessionManager::S();
  s.p2_player_name = replay.p2_name;
  s.opponent_loc = replay.p2_loc;
  SessionManager::SetSide(replay.player_side == -1 ? -1 : +1);

  SetUpPosition(fen_initial);
  threefold_candidate = "";
  if (ChessBoardView* view = boardVisual.get()) view->Init();
  ShowGameFromLocalSide(true);
  if (ChessScreenView* menu = playMenuManager.get()) menu->PgnUIMode();

  if (replay.pgn_moves.size() > kMaxReplayPlies) {
    Log::Warning("PgnReplayInit: the replay is cut to " + std::to_string(kMaxReplayPlies) + " plies");
  }
  moverec.clear();
  for (size_t i = 0; i < replay.pgn_moves.size() && i < kMaxReplayPlies; ++i) {
    Log::Info(LoggableText(replay.pgn_moves[i]));
    BoardMove record;
    record.pgn_record = replay.pgn_moves[i];
    moverec.push_back(std::move(record));
  }
  moverec_index = static_cast<int>(moverec.size());
  PGN_Replay_Start();
  moverec_index = 0;
}

void ChessManager::SetAutoplay(bool on) {
  pgn_autoplay = on;
  if (ChessScreenView* menu = playMenuManager.get()) menu->PgnPlayerIcons(on);
  Log::Info(std::string("pgn_autoplay ") + (on ? "True" : "False"));
}

void ChessManager::OnButtonPgnNext() {
  SetAutoplay(false);
  if (PiecesIdle()) MoveRedo();
}

void ChessManager::OnButtonPgnBack() {
  SetAutoplay(false);
  MoveUndo();
}

void ChessManager::OnButtonPgnAutoPlay() {
  SetAutoplay(!pgn_autoplay);
  if (PiecesIdle()) MoveRedo();
}
