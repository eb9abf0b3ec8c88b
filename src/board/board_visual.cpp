/*
 * Keeps a plain record of which piece stands on which square and of the two captured rows, and
 * updates it as moves arrive. PieceMovementInit changes the record at once; Update then only
 * counts down a fixed slide time and reports completion to the rules core. Before Init has run,
 * moves are recorded but neither timed nor reported.
 */
#include "board/board_visual.h"

#include "platform/core/log.h"
#include "platform/runtime/time.h"
#include "rules/chess_manager.h"

namespace {

constexpr const char* kEmptySlot = "XX";

bool IsPromotionLetter(const std::string& letter) {
  return letter == "Q" || letter == "R" || letter == "B" || letter == "N";
}

bool IsPieceLetter(char letter) {
  return letter == 'K' || letter == 'Q' || letter == 'R' || letter == 'B' || letter == 'N' || letter == 'P';
}

// Pads or cuts the row to exactly kRowSlots pairs, so the text keeps its length as long as each
// type is one letter. Side -1 is written as '0': a black pawn becomes "P0", a white queen "Q1".
void WriteRow(const std::vector<BoardVisual::ShownPiece>& row, std::string& out) {
  for (int slot = 0; slot < BoardVisual::kRowSlots; ++slot) {
    if (slot >= static_cast<int>(row.size())) {
      out += kEmptySlot;
      continue;
    }
    out += row[slot].type;
    out += row[slot].side == -1 ? '0' : static_cast<char>('0' + row[slot].side);
  }
}

// Fills a row from its 16 pairs; filled pairs after an empty one close up.
void ReadRow(std::string_view pairs, std::vector<BoardVisual::ShownPiece>& row) {
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    const char letter = pairs[i];
    if (pairs.substr(i, 2) == kEmptySlot || !IsPieceLetter(letter)) continue;
    const char digit = pairs[i + 1];
    // Reverses WriteRow's '0' for side -1; any character outside 1 to 9 reads as -1 too.
    const int side = digit >= '1' && digit <= '9' ? digit - '0' : -1;
    row.push_back({std::string(1, letter), side});
  }
}

}  // namespace

void BoardVisual::Init() {
  PiecesFromBoard();
  built_ = true;
}

// Replaces the whole record. The rows end up empty, so captured rows to be restored must be set
// after this call, not before it.
void BoardVisual::PiecesFromBoard() {
  board_pieces = {};
  if (const ChessManager* chess = chessManager.get()) {
    for (int sq = 0; sq < 64; ++sq) {
      if (chess->board[sq]) board_pieces[sq] = ShownPiece{chess->board[sq]->type, chess->board[sq]->side};
    }
  }
  board_pieces_cap_W.clear();
  board_pieces_cap_B.clear();
}

void BoardVisual::MoveMarker(int side) {
  if (side == 0) move_arrow_shown = false;
}

void BoardVisual::PieceMovementInit(bool _undo_move, int _squre_piece1, int _square_target1, int _squre_piece2,
                                    int _square_target2, const std::string& piece_captured_type,
                                    int enpassant_capture_host, const std::string& promoted, int side) {
  MoveMarker(0);
  side_current = side;
  move_undo = _undo_move;
  square_from = _squre_piece1;
  square_trg = {_square_target1, _square_target2};
  move_castling = _squre_piece2 >= 0 ? 1 : 0;
  if (_undo_move) {
    FollowUndo(_squre_piece1, _square_target1, _squre_piece2, _square_target2, piece_captured_type,
               enpassant_capture_host, promoted, side);
  } else {
    FollowMove(_squre_piece1, _square_target1, _squre_piece2, _square_target2, enpassant_capture_host, promoted,
               side);
  }
  if (!built_) return;
  piece_movement = true;
  slide_left_ = kSlideSeconds;
}

void BoardVisual::Update() {
  ChessManager* chess = chessManager.get();
  if (!piece_movement || (chess != nullptr && chess->game_paused)) return;
  slide_left_ -= platform::Time::deltaTime();
  if (slide_left_ > 0.0f) return;
  // Cleared before the report, so that a move started from within the call keeps its own flag.
  piece_movement = false;
  if (chess != nullptr) chess->OnVisualCompleted();
}

// A move: the captured piece goes into the mover's row, the mover (and a
// castling rook) to its target, a promoted pawn becomes its new piece.
void BoardVisual::FollowMove(int from, int to, int rook_from, int rook_to, int capture_host,
                             const std::string& promoted, int side) {
  if (from < 0 || from > 63 || to < 0 || to > 63) return;
  // In an en passant capture the pawn taken is not on the target: from 36 to 43 the host is 35.
  // Without a valid host the target square itself is used.
  const int captured_square = capture_host >= 0 && capture_host < 64 ? capture_host : to;
  if (board_pieces[captured_square] && captured_square != from) {
    // The side now to move has lost the piece; white moved when it is black.
    std::vector<ShownPiece>& row = side != 1 ? board_pieces_cap_W : board_pieces_cap_B;
    if (static_cast<int>(row.size()) < kRowSlots) row.push_back(*board_pieces[captured_square]);
    board_pieces[captured_square].reset();
  }
  // The capture has to be dealt with first, since this overwrites whatever stands on the target.
  MovePiece(from, to);
  if (rook_from >= 0) MovePiece(rook_from, rook_to);
  // `side` is the side to move next, so the mover is `-side`. Done after MovePiece, which would
  // otherwise put the pawn over the new piece.
  if (IsPromotionLetter(promoted)) board_pieces[to] = ShownPiece{promoted, -side};
}

// Taking back: `from` is where the mover stands, `to` where it came from; the
// captured piece leaves the last slot of its row and returns to its square.
void BoardVisual::FollowUndo(int from, int to, int rook_from, int rook_to, const std::string& captured_type,
                             int capture_host, const std::string& promoted, int side) {
  if (from < 0 || from > 63 || to < 0 || to > 63) return;
  // In an undo `side` is the mover's own side. The pawn is restored first so that MovePiece
  // carries it back.
  if (IsPromotionLetter(promoted)) board_pieces[from] = ShownPiece{"P", side};
  MovePiece(from, to);
  // An en passant victim returns to its host square, an ordinary one to the square the mover is
  // leaving, and -1 means nothing was captured.
  const int uncapture_square = capture_host >= 0 && capture_host < 64 ? capture_host
                               : !captured_type.empty()                ? from
                                                                       : -1;
  if (uncapture_square >= 0) {
    std::vector<ShownPiece>& row = -side == 1 ? board_pieces_cap_B : board_pieces_cap_W;
    // Used only when the row is empty; otherwise the row's last entry decides what comes back.
    ShownPiece back{captured_type, -side};
    if (!row.empty()) {
      back = row.back();
      row.pop_back();
    }
    board_pieces[uncapture_square] = back;
  }
  if (rook_from >= 0) MovePiece(rook_from, rook_to);
}

void BoardVisual::MovePiece(int from, int to) {
  if (from < 0 || from > 63 || to < 0 || to > 63) return;
  board_pieces[to] = board_pieces[from];
  board_pieces[from].reset();
}

void BoardVisual::KingCheckFx() {
  const ChessManager* chess = chessManager.get();
  king_check_shown = chess != nullptr && (chess->wKing_check || chess->bKing_check);
  // White's king takes precedence if both flags are set.
  king_check_square = !king_check_shown ? -1 : chess->wKing_check ? chess->wKing_sq : chess->bKing_sq;
}

std::string BoardVisual::GetCapturedPieces() const {
  std::string text;
  WriteRow(board_pieces_cap_W, text);
  WriteRow(board_pieces_cap_B, text);
  return text;
}

// The first 32 characters fill the white row and the last 32 the black row. The rows are cleared
// before the length is checked, so a refused text leaves them empty.
void BoardVisual::SetCapruredPieces(const std::string& pieces) {
  board_pieces_cap_W.clear();
  board_pieces_cap_B.clear();
  if (pieces.empty()) return;
  if (pieces.size() != kCapturedTextLength) {
    platform::Log::Warning("SetCapruredPieces: refused a captured-rows text of " + std::to_string(pieces.size()) +
                           " characters");
    return;
  }
  const std::string_view text(pieces);
  ReadRow(text.substr(0, kCapturedTextLength / 2), board_pieces_cap_W);
  ReadRow(text.substr(kCapturedTextLength / 2), board_pieces_cap_B);
}
