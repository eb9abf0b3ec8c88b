// ChessManager: taking plies back and redoing them from the move record.
#include "platform/core/log.h"
#include "rules/chess_manager.h"
#include "rules/rules_views.h"
#include "chess/fen.h"
#include "chess/move_text.h"
#include "chess/san.h"
#include "session/session_manager.h"

using namespace chess;

using platform::Log;

namespace {

// Undo and redo go two plies at a time, except with two players on one device
// and in replays.
bool PairsPlies(GameMode mode) { return mode != GameMode::PGN_replay && mode != GameMode::TwoP; }

}  // namespace

void ChessManager::MoveUndo() {
  const ChessBoardView* view = boardVisual.get();
  if (view != nullptr && (view->piece_movement || view->piece_animation_pending)) return;
  SetGameOver(false);
  if (moverec_index == 0 || moverec_index > static_cast<int>(moverec.size())) return;

  const BoardMove r = moverec[moverec_index - 1];
  const FenReadResult before = ReadFen(r.fen_record);
  if (!before.position) {
    Log::Error("MoveUndo: the record holds no readable position: " + before.error);
    return;
  }
  --moverec_index;
  ++moverec_redo_available;
  // An answer still awaited belongs to the position taken back.
  move_num_avaiting = -1;
  const GameMode mode = SessionManager::GetGameMode();
  undo_move_pending = moverec_index > 0 && !undo_move_pending && PairsPlies(mode);

  CapturedPiecesUpdate(r.piece_captured_type, -r.active_side, true);
  SetFromPosition(*before.position);
  S().fen = r.fen_record;
  SessionManager::SetSide(r.playerSide);
  // With two players the turn change after the animation flips the side back
  // to the side to move.
  if (mode == GameMode::TwoP) SessionManager::SetSide(-active_side);

  if (ChessClockView* clocks = playerTimeManager.get()) {
    if (moverec_index == 0 && r.player1_time == 0.0f) {
      clocks->OnGameStart();
      clocks->OnGameTurn();
    } else {
      clocks->OverridePlayersTime(r.player1_time, r.player2_time, false, true);
    }
  }
  GetPieceMoves(true);
  if (ChessBoardView* visual = boardVisual.get()) {
    visual->PieceMovementInit(true, r.sq_to1, r.sq_from1, r.sq_to2, r.sq_from2, r.piece_captured_type,
                              r.enpassant_capture_host, r.pawn_promotion, r.active_side);
  }
  if (ChessScreenView* menu = playMenuManager.get()) menu->HideMoveMax();
  S().game_condition = GameCondition::OK;
}

void ChessManager::MoveRedo() {
  if (moverec_redo_available <= 0 || moverec_index >= static_cast<int>(moverec.size())) return;
  redo_move_pending = moverec_redo_available >= 2 && !redo_move_pending && PairsPlies(SessionManager::GetGameMode());

  const BoardMove r = moverec[moverec_index];
  // A saved replay's SAN comes from its file.
  Log::Info("MoveRedo " + LoggableText(r.pgn_record));
  moverec_redo_move = true;
  if (ChessClockView* clocks = playerTimeManager.get()) {
    clocks->OverridePlayersTime(r.player1_time, r.player2_time, false, true);
  }
  const int index_before = moverec_index;
  OnPgnAnswer(PgnMoveToAnswer(r.pgn_record));
  if (moverec_index == index_before) {
    // The recorded move could not be made: the record stays as it is, and a
    // replay stops playing on.
    moverec_redo_move = false;
    redo_move_pending = false;
    if (pgn_autoplay) SetAutoplay(false);
  }
}

void ChessManager::OnPgnAnswer(std::string_view text) {
  ResumeForAnswer();
  Log::Info("OnEngineAnswer: " + LoggableText(text));
  const std::optional<CoordinateMove> move = ParseCoordinateMove(text);
  if (!move || !CheckLegalMove(move->from, move->to)) {
    Log::Error("MOVE ERROR OnEngineAnswer: " + LoggableText(text));
    return;
  }
  MakeBoardMove(move->from, move->to, PromotionText(*move));
}

std::string ChessManager::PgnMoveToAnswer(std::string_view san) const {
  const SanReadResult read = ReadSan(CurrentPosition(), TrimBlanks(san));
  if (!read.move) {
    Log::Warning("PgnMoveToAnswer: " + read.error + ": " + LoggableText(san));
    return "";
  }
  return CoordinateText(*read.move);
}
