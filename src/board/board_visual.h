#pragma once
// The board view of the game scene. This version keeps what the rules core
// hands it (the move to play, the check marker) without drawing or animating
// anything, so a move it is given is over at once.
#include <array>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class ChessManager;

class BoardVisual : public platform::Component {
 public:
  platform::WeakRef<ChessManager> chessManager;

  // The move last handed over by PieceMovementInit.
  bool move_undo = false;
  int side_current = 0;
  int square_from = -1;
  std::array<int, 2> square_trg{-1, -1};
  int move_castling = 0;

  // A slide is running / a grow or shrink animation is pending. Nothing is
  // animated here, so both stay false.
  bool piece_movement = false;
  bool piece_animation_pending = false;

  // The check marker: shown on the square of the king in check.
  bool king_check_shown = false;
  int king_check_square = -1;

  void PieceMovementInit(bool _undo_move, int _squre_piece1, int _square_target1, int _squre_piece2,
                         int _square_target2, const std::string& piece_captured_type, int enpassant_capture_host,
                         const std::string& promoted, int side);
  // Shows or hides the check marker from the rules core's check flags.
  void KingCheckFx();
};
