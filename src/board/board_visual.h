#pragma once
// The board view of the game scene. This version keeps a plain picture of the
// pieces and the two captured rows, follows every move the rules core hands it,
// and plays each move as a slide of fixed length without drawing anything: when
// the slide would end it reports to the rules core, as the real animation does.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class ChessManager;

class BoardVisual : public platform::Component {
 public:
  // After the rules core and the clocks, before the camera and the game screen.
  static constexpr int kExecutionOrder = 300;
  // How long one slide lasts; a castling, a capture or a promotion adds nothing.
  static constexpr float kSlideSeconds = 0.25f;
  // A row holds at most this many pieces; the captured-rows string has one pair
  // per slot of both rows.
  static constexpr int kRowSlots = 16;
  static constexpr size_t kCapturedTextLength = 4 * kRowSlots;

  // A piece as the view shows it: its upper-case letter and its side.
  struct ShownPiece {
    std::string type;
    int side = +1;
    bool operator==(const ShownPiece&) const = default;
  };

  platform::WeakRef<ChessManager> chessManager;

  // The pieces shown on each square, and the captured rows: the white row holds
  // the pieces white has taken, the black row those black has taken.
  std::array<std::optional<ShownPiece>, 64> board_pieces;
  std::vector<ShownPiece> board_pieces_cap_W;
  std::vector<ShownPiece> board_pieces_cap_B;

  // The move last handed over by PieceMovementInit.
  bool move_undo = false;
  int side_current = 0;
  int square_from = -1;
  std::array<int, 2> square_trg{-1, -1};
  int move_castling = 0;

  // A slide is running / a grow or shrink animation is pending (never here:
  // captured pieces change rows at once).
  bool piece_movement = false;
  bool piece_animation_pending = false;
  // A pawn move waits for the promotion letter.
  bool pending_promotion = false;
  // The last-move arrow is drawn.
  bool move_arrow_shown = false;

  // The check marker: shown on the square of the king in check.
  bool king_check_shown = false;
  int king_check_square = -1;

  void Update() override;

  // Builds the view of the rules core's board. Until it has run there is no
  // board to animate: moves are followed but not played, and nothing reports.
  void Init();
  // Takes the pieces from the rules core's board and empties the captured rows.
  void PiecesFromBoard();
  // Hides the selection markers; this view shows none.
  void ClearVisulSelectors() {}
  // Hides the last-move arrow of holder `side`.
  void MoveMarker(int side);
  void PieceMovementInit(bool _undo_move, int _squre_piece1, int _square_target1, int _squre_piece2,
                         int _square_target2, const std::string& piece_captured_type, int enpassant_capture_host,
                         const std::string& promoted, int side);
  // Shows or hides the check marker from the rules core's check flags.
  void KingCheckFx();

  // The captured rows as 32 pairs of letter and side digit ("1" white, "0"
  // black), "XX" for an empty slot: the white row first, then the black row.
  std::string GetCapturedPieces() const;
  // Rebuilds both rows from such a string; "" empties them. Any other length is
  // refused with a log line and leaves both rows empty; unknown letters are
  // skipped.
  void SetCapruredPieces(const std::string& pieces);

  bool IsBuilt() const { return built_; }

 private:
  void FollowMove(int from, int to, int rook_from, int rook_to, int capture_host, const std::string& promoted,
                  int side);
  void FollowUndo(int from, int to, int rook_from, int rook_to, const std::string& captured_type,
                  int capture_host, const std::string& promoted, int side);
  void MovePiece(int from, int to);

  bool built_ = false;
  float slide_left_ = 0.0f;
};
