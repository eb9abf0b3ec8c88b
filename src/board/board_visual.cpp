#include "board/board_visual.h"

#include "rules/chess_manager.h"

void BoardVisual::PieceMovementInit(bool _undo_move, int _squre_piece1, int _square_target1, int _squre_piece2,
                                    int _square_target2, const std::string& /*piece_captured_type*/,
                                    int /*enpassant_capture_host*/, const std::string& /*promoted*/, int side) {
  side_current = side;
  move_undo = _undo_move;
  square_from = _squre_piece1;
  square_trg = {_square_target1, _square_target2};
  move_castling = _squre_piece2 >= 0 ? 1 : 0;
}

void BoardVisual::KingCheckFx() {
  const ChessManager* chess = chessManager.get();
  king_check_shown = chess != nullptr && (chess->wKing_check || chess->bKing_check);
  king_check_square = !king_check_shown ? -1 : chess->wKing_check ? chess->wKing_sq : chess->bKing_sq;
}
