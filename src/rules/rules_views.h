#pragma once
// The calls the rules core makes on the game scene's views above it: the board
// view, the game screen, the clocks and the camera. Each view implements its
// interface; the scene hands the views to ChessManager as its references
// (`boardVisual`, `playMenuManager`, `playerTimeManager`, `dragMouseOrbit`),
// which read empty once a view is destroyed, so a destroyed view is never
// called. The flags the rules core reads between moves live here too, so the
// view that sets them and the rules core share one definition.
#include <string>

// BoardVisual: the pieces, markers and move animation.
class ChessBoardView {
 public:
  virtual void Init() = 0;
  virtual void PiecesFromBoard() = 0;
  virtual void ClearVisulSelectors() = 0;
  virtual void KingCheckFx() = 0;
  virtual void PieceMovementInit(bool _undo_move, int _squre_piece1, int _square_target1, int _squre_piece2,
                                 int _square_target2, const std::string& piece_captured_type,
                                 int enpassant_capture_host, const std::string& promoted, int side) = 0;
  // Hides the last-move arrow of holder `side`.
  virtual void MoveMarker(int side) = 0;
  virtual std::string GetCapturedPieces() const = 0;
  virtual void SetCapruredPieces(const std::string& pieces) = 0;

  // A piece slides, or a capture or promotion animation is still to end.
  bool piece_movement = false;
  bool piece_animation_pending = false;
  // The promotion choice is open.
  bool pending_promotion = false;

 protected:
  ~ChessBoardView() = default;
};

// PlayMenuManager: the heads-up display and the game-over panel.
class ChessScreenView {
 public:
  virtual void Init() = 0;
  virtual void UpdateUI() = 0;
  virtual void UpdateTurnInfo() = 0;
  virtual void InfoPlayerStatsSet() = 0;
  virtual void HideMoveMax() = 0;
  virtual void OnMoveMade() = 0;
  virtual void OnButtonResume() = 0;
  virtual void OnGameOver(bool immidiate) = 0;
  virtual void PgnUIMode() = 0;
  virtual void PgnPlayerIcons(bool autoplay) = 0;

 protected:
  ~ChessScreenView() = default;
};

// PlayerTimeManager: the two clocks.
class ChessClockView {
 public:
  virtual void OnGameStart() = 0;
  virtual void OnGameTurn() = 0;
  virtual void OverridePlayersTime(float t0, float t1, bool network, bool moveUndoRedo) = 0;
  virtual float GetPlayerTime(int side) const = 0;

 protected:
  ~ChessClockView() = default;
};

// DragMouseOrbit: the game camera.
class ChessCameraView {
 public:
  virtual void SwitchCamSide(int side, bool delay, bool instant) = 0;
  virtual void CameraIntro() = 0;

  // The camera is turning or fading.
  bool animation_active = false;
  // The intro move of a new game is playing.
  bool camera_intro = false;

 protected:
  ~ChessCameraView() = default;
};
