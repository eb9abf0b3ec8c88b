#pragma once
// Window events as the device's input. The left mouse button is one touch (finger
// 0) as on a phone, the other buttons stay mouse buttons and the pointer's
// position is the mouse position; real touches are fingers of their own. The
// wheel becomes the two-finger pinch the camera zooms with: two fingers far off
// the screen (so that nothing is pressed) spread apart or close in over two
// frames. Keys map to the few the game reads; Escape is the phone's back key;
// typed text goes to the interface's text fields.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "platform/runtime/input.h"

namespace platform {

// An input event and how many frames after the next one it is due.
struct TimedInput {
  InputEvent event;
  int frames_later = 0;
};

class DesktopInput {
 public:
  // Pixels of finger spread per wheel notch.
  static constexpr float kPinchPixelsPerNotch = 25.0f;
  static constexpr int kPinchFingers[2] = {40, 41};

  // The events of one window event; height flips y, as screen points start at the
  // bottom left. Wheel turns are gathered for TakePinch.
  std::vector<TimedInput> Translate(const SDL_Event& event, int width, int height);
  // Once a frame: the pinch for the wheel turned since the last one, unless the
  // previous pinch is still running.
  std::vector<TimedInput> TakePinch();

 private:
  int FingerFor(SDL_FingerID id, bool begin);

  std::map<SDL_FingerID, int> fingers_;
  bool mouse_touch_ = false;
  float wheel_ = 0.0f;
  int pinch_frames_left_ = 0;
};

// The game's key for an SDL key, or None.
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace platform
