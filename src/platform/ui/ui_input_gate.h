#pragma once
// What the interface took of this frame's input, for game code that reads touches
// and the mouse itself (touch input on the board, the camera): a touch that began
// on a widget belongs to the interface until it ends, and so does a mouse press.
namespace platform {

class UIInputGate {
 public:
  // The touch with this finger id began on a widget (true through the frame it
  // ends in).
  static bool IsTouchTaken(int finger_id);
  // Any touch of this frame is taken.
  static bool IsAnyTouchTaken();
  // A mouse button press began on a widget and is not yet released (true through
  // the frame of the release).
  static bool IsMouseTaken();
  // The mouse pointer is over a widget that takes presses.
  static bool IsPointerOverUI();
};

}  // namespace platform
