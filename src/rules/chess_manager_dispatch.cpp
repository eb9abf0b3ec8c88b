// ChessManager: asking for the opponent's move and taking the answers of the
// local engine, the server's engines and the online opponent.
#include <algorithm>
#include <exception>
#include <optional>

#include "platform/core/log.h"
#include "rules/chess_manager.h"
#include "rules/orlek_manager.h"
#include "rules/rules_hooks.h"
#include "rules/rules_views.h"
#include "chess/move_text.h"
#include "session/session_manager.h"

using namespace chess;

using platform::Log;

namespace {

constexpr int kEngineRating = MoveTransmitt::kEngineRating;
constexpr int kEngineLevel = MoveTransmitt::kEngineLevel;
constexpr int kEngineEcho = MoveTransmitt::kEngineEcho;
constexpr int kEchoPly = MoveTransmitt::kEchoPly;
// The server-set value that turns the echo probe on.
constexpr int kUseEcho = -999;
constexpr int kNoOverrideLevel = -1;

bool ServerLevelEngineUsable() {
  const SessionManager::State& s = SessionManager::S();
  return s.engine_default_overrideLevel != kNoOverrideLevel && s.defauilt_ai_level >= s.engine_default_overrideLevel &&
         s.engine_orlek_ok == 1;
}

}  // namespace

void ChessManager::QueueMoveRequest(const MoveTransmitt& request) {
  const auto& send = RulesHooks::S().QueSendMove;
  if (!send) {
    Log::Warning("QueSendMove: no online layer for engine " + std::to_string(request.engine_id));
    return;
  }
  send(request);
}

// The ply of the request, as the server will echo it back. It follows the move
// count, and moves past every number used before in this scene, since an undo
// lowers the position but not the count.
int ChessManager::NextEngineRequestNumber() {
  engine_request_last_ = std::max(move_num, engine_request_last_ + 1);
  return engine_request_last_;
}

void ChessManager::EngineRequest(bool use_online) {
  const SessionManager::State& s = SessionManager::S();
  move_num_avaiting = NextEngineRequestNumber();
  if (use_online) {
    // The rating engine has no local stand-in: its request waits for the server.
    QueueMoveRequest({kEngineRating, s.ai_elo, "", move_num_avaiting, S().fen, threefold_candidate});
    return;
  }
  if (ServerLevelEngineUsable()) {
    Log::Info("O ONLINE");
    QueueMoveRequest({kEngineLevel, s.defauilt_ai_level, "", move_num_avaiting, S().fen, threefold_candidate});
    return;
  }
  Log::Info("O LOCAL");
  AskLocalEngine();
  if (s.engine_default_useEcho == kUseEcho && s.engine_orlek_ok != 1) {
    // Any answer to the probe marks the server's level engine usable again.
    QueueMoveRequest({kEngineEcho, s.defauilt_ai_level, "", kEchoPly, S().fen, ""});
  }
}

// The local engine answers inside this call. An answer that makes no move
// while the computer is still to move is asked for once more, and then the
// first legal move is played, so the computer's turn never stays open.
void ChessManager::AskLocalEngine() {
  if (!orlekManager) {
    Log::Error("EngineRequest: no local engine in the scene");
    return;
  }
  const int moves_before = move_num;
  for (int attempt = 0; attempt < 2; ++attempt) {
    CallLocalEngine();
    if (move_num != moves_before || !ComputerToMove()) return;
    Log::Error("EngineRequest: the local engine made no move" +
               std::string(attempt == 0 ? ", asking once more" : ""));
  }
  PlayFirstLegalMove();
}

void ChessManager::CallLocalEngine() {
  const std::string position = S().fen;
  try {
    orlekManager->EngineMove(position);
  } catch (const std::exception& e) {
    Log::Error(std::string("EngineRequest: the local engine failed: ") + e.what());
  } catch (...) {
    Log::Error("EngineRequest: the local engine failed");
  }
}

void ChessManager::PlayFirstLegalMove() {
  for (int from = 0; from < 64; ++from) {
    for (int to = 0; to < 64; ++to) {
      if (!CheckLegalMove(from, to)) continue;
      Log::Error("EngineRequest: playing the first legal move " + Num_to_Index(from) + Num_to_Index(to));
      MakeBoardMove(from, to, "");
      return;
    }
  }
}

// An answer move ends a pause, through the game screen so that its pause
// menu closes too.
void ChessManager::ResumeForAnswer() {
  if (!game_paused) return;
  if (ChessScreenView* menu = playMenuManager.get()) menu->OnButtonResume();
  else ResumeGame();
}

void ChessManager::OnEngineAnswer(const std::string& ai_move) {
  if (!ComputerToMove()) return;
  ResumeForAnswer();
  const std::optional<CoordinateMove> move = ParseCoordinateMove(ai_move);
  if (!move || !CheckLegalMove(move->from, move->to)) {
    Log::Error("MOVE ERROR OnEngineAnswer: " + LoggableText(ai_move));
    return;
  }
  MakeBoardMove(move->from, move->to, PromotionText(*move));
}

void ChessManager::OnEngineOnlineAnswer(int answer_move_num, const std::string& ai_move) {
  if (gameover || SessionManager::GetGameMode() != GameMode::OneP) return;
  // Any answer shows that the server's engines are reachable.
  SessionManager::S().engine_orlek_ok = 1;
  Log::Info("OnEngineOnlineAnswer " + std::to_string(answer_move_num));
  if (answer_move_num == kEchoPly) {
    Log::Info("OnEngineOnlineAnswer ECHO LIVE");
    return;
  }
  if (active_side == SessionManager::GetSide()) {
    Log::Info("OnEngineOnlineAnswer WRONG SIDE");
    return;
  }
  if (answer_move_num != move_num_avaiting) {
    Log::Info("OnEngineOnlineAnswer WRONG MUVE NUM");
    return;
  }
  const int moves_before = move_num;
  OnEngineAnswer(ai_move);
  // An answer that cannot be played would leave the computer's turn open for
  // good: the local engine answers instead.
  if (move_num == moves_before && ComputerToMove()) {
    Log::Error("OnEngineOnlineAnswer: the answer is no move here, asking the local engine");
    AskLocalEngine();
  }
}

void ChessManager::OnEngineRequestFail() {
  // Only a request that is still awaited, for the computer's turn, can fail.
  if (move_num_avaiting == -1 || !ComputerToMove()) return;
  SessionManager::State& s = SessionManager::S();
  if (s.use_ai_online || s.engine_orlek_ok != 1) return;
  s.engine_orlek_ok = 0;
  AskLocalEngine();
}

bool ChessManager::OnOnlineAnswer(const std::string& move, int peer_move_num) {
  if (gameover || SessionManager::GetGameMode() != GameMode::Online || active_side == SessionManager::GetSide()) {
    return false;
  }
  ResumeForAnswer();
  if (peer_move_num != move_num + 1) {
    Log::Error("MOVE ERROR MOVE_NUM OnOnlineAnswer: " + std::to_string(peer_move_num));
    return false;
  }
  const std::optional<CoordinateMove> parsed = ParseCoordinateMove(move);
  if (!parsed || !CheckLegalMove(parsed->from, parsed->to)) {
    Log::Error("MOVE ERROR OnOnlineAnswer: " + LoggableText(move));
    return false;
  }
  Log::Info("OnOnlineAnswer: " + LoggableText(move));
  MakeBoardMove(parsed->from, parsed->to, PromotionText(*parsed));
  return true;
}
