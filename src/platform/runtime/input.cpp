/*
 * Turns queued input events into the current frame's touches, mouse, keys and text, and serves
 * them through static queries. Queue stores an event with a countdown; BeginFrame clears what
 * lasts one frame and hands due events to Apply. The Input functions look up the current device's
 * InputState on every call, so they read whatever its last BeginFrame left.
 */
#include "platform/runtime/input.h"

#include <algorithm>

#include "platform/runtime/device_context.h"

namespace platform {

// With frames_later 2, two BeginFrame calls count down 2, 1, 0 and the third applies the event; a
// negative delay counts as 0.
void InputState::Queue(const InputEvent& event, int frames_later) {
  pending_.push_back({event, frames_later < 0 ? 0 : frames_later});
}

bool InputState::anyKey() const {
  return std::any_of(keys_held_.begin(), keys_held_.end(), [](bool b) { return b; }) ||
         std::any_of(mouse_held_.begin(), mouse_held_.end(), [](bool b) { return b; });
}

// Skips ended touches, which stay listed until the next BeginFrame: the same finger may begin
// again before then and gets a second entry.
Touch* InputState::FindTouch(int finger) {
  for (Touch& t : touches_) {
    if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
      return &t;
    }
  }
  return nullptr;
}

void InputState::BeginFrame() {
  // Done before events apply, so a touch that ends stays readable for the whole of that frame.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::Zero();
  }
  mouse_down_.fill(false);
  mouse_up_.fill(false);
  keys_down_.fill(false);
  keys_up_.fill(false);
  scroll_delta_ = 0.0f;
  input_string_.clear();
  if (pending_.empty()) return;
  // Events due this frame apply in the order they were queued.
  size_t kept = 0;
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (pending_[i].frames_left == 0) {
      Apply(pending_[i].event);
    } else {
      --pending_[i].frames_left;
      // Moves waiting events forward in order; kept never exceeds i, so no unread entry is
      // overwritten.
      pending_[kept++] = pending_[i];
    }
  }
  pending_.resize(kept);
}

void InputState::Apply(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::TouchBegin:
      if (!FindTouch(e.id)) touches_.push_back({e.id, e.position, Vector2::Zero(), TouchPhase::Began});
      break;
    case Kind::TouchMove:
      if (Touch* t = FindTouch(e.id)) {
        // Needs the old position, so it comes before the assignment. Moves add up: x from 10 to 13
        // to 17 gives 3 + 4 = 7.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // A finger that moves in the frame it began stays Began, so readers do not miss its start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case Kind::TouchEnd:
    case Kind::TouchCancel:
      if (Touch* t = FindTouch(e.id)) {
        t->phase = e.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      break;
    case Kind::MouseMove:
      mouse_position_ = e.position;
      break;
    case Kind::MouseDown:
      mouse_position_ = e.position;
      // Only a change from up to down counts, so a repeated MouseDown is no new press.
      if (Valid(e.id) && !mouse_held_[e.id]) {
        mouse_held_[e.id] = true;
        mouse_down_[e.id] = true;
      }
      break;
    case Kind::MouseUp:
      if (Valid(e.id) && mouse_held_[e.id]) {
        mouse_held_[e.id] = false;
        mouse_up_[e.id] = true;
      }
      break;
    case Kind::Scroll:
      scroll_delta_ += e.position.y;
      break;
    case Kind::KeyDown:
      // Id 0 is KeyCode::None and is never recorded.
      if (e.id > 0 && static_cast<size_t>(e.id) < kKeys && !keys_held_[e.id]) {
        keys_held_[e.id] = true;
        keys_down_[e.id] = true;
      }
      break;
    case Kind::KeyUp:
      if (e.id > 0 && static_cast<size_t>(e.id) < kKeys && keys_held_[e.id]) {
        keys_held_[e.id] = false;
        keys_up_[e.id] = true;
      }
      break;
    case Kind::Text:
      input_string_ += e.text;
      break;
  }
}

namespace {

InputState& State() { return DeviceContext::Current().input(); }

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches();
  if (index < 0 || static_cast<size_t>(index) >= touches.size()) return {};
  return touches[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() {
  Vector2 p = State().mousePosition();
  return {p.x, p.y, 0.0f};
}

bool Input::GetMouseButton(int button) { return State().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return State().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return State().mouseButtonUp(button); }
const std::string& Input::inputString() { return State().inputString(); }
bool Input::GetKeyDown(KeyCode key) { return State().keyDown(key); }
void Input::UseKeyDown(KeyCode key) { State().UseKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State().keyUp(key); }
bool Input::anyKey() { return State().anyKey(); }

}  // namespace platform
