// ChessManager: making a move and writing it into the move record.
#include "platform/core/log.h"
#include "rules/chess_manager.h"
#include "rules/rules_views.h"
#include "chess/fen.h"
#include "chess/san.h"
#include "chess/square.h"
#include "session/session_manager.h"

using namespace chess;

using platform::Log;

namespace {

// Plays a move on the board and keeps the record that redo, replay and the repetition check read.
// MakeBoardMove collects what it needs from the position before the move, records it, applies it
// through BoardPiecesUpdate, then counts the capture and tells the board view. That order matters,
// since applying the move replaces the pieces and passes active_side to the other player. The
// first moverec_index entries of moverec are the moves played; those after them can be redone.
bool IsPromotionLetter(const std::string& letter) {
  return letter == "Q" || letter == "R" || letter == "N" || letter == "B";
}

}  // namespace

// A refused move leaves move_num as it was, which is how AskLocalEngine and OnEngineOnlineAnswer
// notice that nothing was played.
void ChessManager::MakeBoardMove(int from, int to, std::string promoted) {
  if (!CheckLegalMove(from, to)) {
    Log::Error("MakeBoardMove: not a legal move " + Num_to_Index(from) + Num_to_Index(to));
    return;
  }
  const Piece mover = *board[from];
  // Squares count up from white's first rank, so 56 to 63 is the last rank for white and 0 to 7
  // for black: a white pawn going from 52 to 60 promotes.
  const bool promotes = mover.type == "P" && (mover.side > 0 ? to > 55 : to <= 7);
  // A promotion with a missing or unknown letter becomes a queen, and a letter given with any
  // other move is dropped.
  const std::string letter = !promotes ? "" : IsPromotionLetter(promoted) ? promoted : "Q";
  // No request is awaited any more, so a late server answer fails the number test and a late
  // failure is ignored.
  move_num_avaiting = -1;
  last_move = Num_to_Index(from) + Num_to_Index(to) + letter;

  Position pos = CurrentPosition();
  const Move move{static_cast<int8_t>(from), static_cast<int8_t>(to), letter.empty() ? '\0' : letter[0],
                  static_cast<MoveCode>(mover.moves[to])};
  // In en passant the target square is empty, so the type is given as "P" directly: a white pawn
  // going from 36 to 43 takes the pawn on 35.
  const int capture_host = pos.IsEnPassantCapture(from, to) ? Position::EnPassantHost(to) : -1;
  const std::string captured_type = capture_host >= 0 ? "P" : board[to] ? board[to]->type : "";

  // A redo steps over the existing record and keeps those after it; any other move discards them.
  // With index 7 and 3 to redo, a redo gives 8 and 2, while a new move leaves 8 records and 0 to
  // redo.
  if (moverec_redo_move && moverec_index < static_cast<int>(moverec.size())) {
    ++moverec_index;
    --moverec_redo_available;
  } else {
    RecordPGN(pos, move, capture_host, captured_type);
    moverec_redo_available = 0;
  }
  ++move_num;
  BoardPiecesUpdate(pos, move);
  // After the update active_side is the side that lost the piece, which is the side the counts
  // expect.
  CapturedPiecesUpdate(captured_type, active_side, false);

  if (ChessBoardView* view = boardVisual.get()) {
    const CastlingRook rook = move.code == kCastling ? CastlingRookFor(to) : CastlingRook{};
    view->PieceMovementInit(false, from, to, rook.from, rook.to, "", capture_host, letter, active_side);
  }
  // The flag holds for one move; left set, the next new move could be taken for a redo and not
  // recorded.
  moverec_redo_move = false;
}

// Writes the record of a move from the position before it. Its SAN carries the
// check mark of the position after it.
void ChessManager::RecordPGN(const Position& before, const Move& move, int capture_host,
                             const std::string& captured_type) {
  BoardMove r;
  if (move.code == kCastling) {
    const CastlingRook rook = CastlingRookFor(move.to);
    r.sq_from2 = rook.from;
    r.sq_to2 = rook.to;
    // File 6 is the king's target when castling kingside, stored as +1; queenside is -1.
    r.castling_type = square::File(move.to) == 6 ? +1 : -1;
  }
  r.pgn_record = WriteSan(before, move);
  // Written from the position itself so that taking the move back restores it
  // exactly, whatever text `fen` held.
  r.fen_record = WriteFen(before);
  // The placement is kept on its own for KeyOf, which compares it without reading the whole FEN
  // again.
  r.fen_pieces = std::string(PlacementField(r.fen_record));
  r.castling_white_queenside = before.castling.white_queenside;
  r.castling_white_kingside = before.castling.white_kingside;
  r.castling_black_queenside = before.castling.black_queenside;
  r.castling_black_kingside = before.castling.black_kingside;
  r.fullmove = before.fullmove;
  r.halfmove = before.halfmove;
  r.enpassant_square = before.enpassant_square;
  r.active_side = before.active_side;
  r.playerSide = SessionManager::GetSide();
  r.sq_from1 = move.from;
  r.sq_to1 = move.to;
  r.enpassant_capture_host = capture_host;
  r.pawn_promotion = move.promotion != '\0' ? std::string(1, move.promotion) : "";
  r.piece_captured_type = captured_type;
  if (const ChessClockView* clocks = playerTimeManager.get()) {
    r.player1_time = clocks->GetPlayerTime(0);
    r.player2_time = clocks->GetPlayerTime(1);
  }
  // Cuts off the moves that could still be redone, so the new record lands exactly at
  // moverec_index.
  moverec.resize(moverec_index);
  moverec.push_back(std::move(r));
  ++moverec_index;
}

// Changes the caller's pos into the position after the move. The codes come last because
// GetPieceMoves reads the board that SetFromPosition has just written.
void ChessManager::BoardPiecesUpdate(Position& pos, const Move& move) {
  pos.Make(move);
  SetFromPosition(pos);
  S().fen = WriteFen(pos);
  GetPieceMoves(true);
}

// Here side is the owner of the captured piece: a black knight taken (side -1) raises
// pCaptured_Knight[0], and uncapture lowers it again.
void ChessManager::CapturedPiecesUpdate(std::string_view type, int side, bool uncapture) {
  std::array<int, 2>* counts = type == "P"   ? &pCaptured_Pawn
                               : type == "N" ? &pCaptured_Knight
                               : type == "B" ? &pCaptured_Bishop
                               : type == "R" ? &pCaptured_Rook
                               : type == "Q" ? &pCaptured_Queen
                                             : nullptr;
  // An empty type, as for a move without capture, ends here, so the caller need not test for one.
  if (counts == nullptr) return;
  (*counts)[side == -1 ? 0 : 1] += uncapture ? -1 : 1;
}

std::vector<std::string> ChessManager::GetPGNRecord() const {
  std::vector<std::string> sans;
  for (int i = 0; i < moverec_index && i < static_cast<int>(moverec.size()); ++i) {
    // Stops at the first record without text, so the list never has a gap in the sequence of
    // moves.
    if (moverec[i].pgn_record.empty()) break;
    sans.push_back(moverec[i].pgn_record);
  }
  return sans;
}
