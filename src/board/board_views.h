#pragma once
// The calls the board view and the game camera make on the game screen above
// them. The game screen's controller implements it; the scene hands it to the
// board view and the camera as their `playMenuManager` reference, which reads
// empty once the controller is destroyed, so a destroyed screen is never called.
class BoardScreenView {
 public:
  // The make-move button of the confirm option, on with a chosen target.
  virtual void ActivateMakeMoveBtn(bool enabled) = 0;
  // A pawn reached the last rank: the promotion choice opens.
  virtual void OnPromotion() = 0;
  virtual void UpdateTurnInfo() = 0;
  // The camera switched between the 3D and the 2D view.
  virtual void OnSwitchViewMode() = 0;

 protected:
  ~BoardScreenView() = default;
};
