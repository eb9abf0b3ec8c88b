#pragma once
// Touches, mouse and keys of the current device, as they stand in this frame. The
// host feeds events between frames; BeginFrame turns them into this frame's state.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, origin bottom left
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Escape,  // the back key of a phone
  Return,
  Space,
  Backspace,
  Tab,
  Menu,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  F1,
  U,  // the debug listing of the kit's players
  Count,
};

// One scripted or real input event, applied at the start of a frame.
struct InputEvent {
  enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, MouseMove, MouseDown, MouseUp,
                    Scroll, KeyDown, KeyUp, Text };
  InputEvent() = default;
  InputEvent(Kind kind_, int id_ = 0, Vector2 position_ = {}, std::string text_ = {})
      : kind(kind_), id(id_), position(position_), text(std::move(text_)) {}
  Kind kind = Kind::MouseMove;
  int id = 0;  // finger id, mouse button, or key
  Vector2 position;
  std::string text;  // Text: what was typed, UTF-8
};

class InputState {
 public:
  static constexpr int kMouseButtons = 3;

  // Queues an event for the next frame, or for a later one with frames_later > 0.
  void Queue(const InputEvent& event, int frames_later = 0);
  // Ends the previous frame's transient state (ended touches, down and up flags)
  // and applies the events due now.
  void BeginFrame();

  const std::vector<Touch>& touches() const { return touches_; }
  Vector2 mousePosition() const { return mouse_position_; }
  bool mouseButton(int b) const { return Valid(b) && mouse_held_[b]; }
  bool mouseButtonDown(int b) const { return Valid(b) && mouse_down_[b]; }
  bool mouseButtonUp(int b) const { return Valid(b) && mouse_up_[b]; }
  float scrollDelta() const { return scroll_delta_; }
  // The text typed this frame, UTF-8.
  const std::string& inputString() const { return input_string_; }
  bool key(KeyCode k) const { return keys_held_[Index(k)]; }
  bool keyDown(KeyCode k) const { return keys_down_[Index(k)]; }
  bool keyUp(KeyCode k) const { return keys_up_[Index(k)]; }
  bool anyKey() const;
  // The key's press of this frame has been acted on: later readers see none.
  void UseKeyDown(KeyCode k) { keys_down_[Index(k)] = false; }

 private:
  struct Pending {
    InputEvent event;
    int frames_left;
  };
  static bool Valid(int b) { return b >= 0 && b < kMouseButtons; }
  static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
  void Apply(const InputEvent& event);
  Touch* FindTouch(int finger);

  std::vector<Pending> pending_;
  std::vector<Touch> touches_;
  Vector2 mouse_position_;
  std::array<bool, kMouseButtons> mouse_held_{}, mouse_down_{}, mouse_up_{};
  float scroll_delta_ = 0.0f;
  std::string input_string_;
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> keys_held_{}, keys_down_{}, keys_up_{};
};

class Input {
 public:
  static int touchCount();
  // The touch at index 0..touchCount()-1; a default touch when out of range.
  static Touch GetTouch(int index);
  static Vector3 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static const std::string& inputString();
  static bool GetKeyDown(KeyCode key);
  // Marks the key's press of this frame as acted on, so it acts only once.
  static void UseKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
};

}  // namespace platform
