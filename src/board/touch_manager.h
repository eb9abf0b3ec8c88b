#pragma once
// Decides whether a press on the board counts and which square it hit: a ray
// from the main camera through the pointer onto the squares' touch planes. With
// the double-tap option a press acts only when repeated on the same square in
// time.
#include "platform/core/vector2.h"
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class BoardVisual;
class ChessManager;

class TouchManager : public platform::Component {
 public:
  // Touch input runs first in the frame, before the rules core.
  static constexpr int kExecutionOrder = 50;
  static constexpr float kRayLength = 1000.0f;

  // Seconds since the last press that hit a square, and its square.
  float touchTimePassed = 0.0f;
  int touchSquarePrevious = -1;
  // Longest gap between the two presses of a double tap.
  float touchMaxInterval = 0.6f;
  platform::WeakRef<BoardVisual> boardVisual;
  platform::WeakRef<ChessManager> chessManager;

  void Update() override;
  // Picks the square under a screen point and hands the press on.
  void TouchUpd(platform::Vector2 screen_point);
  // The square whose touch plane is the first thing under a screen point, or -1.
  static int SquareUnder(platform::Vector2 screen_point);

 private:
  // A press-down of the primary pointer in this frame that the interface did not take.
  static bool PrimaryPressThisFrame(platform::Vector2& position);
};
