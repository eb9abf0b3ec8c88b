/*
 * Turns SDL window events into timed game input, with positions flipped to a bottom-left origin.
 * Translate answers each event at once, except for wheel turns, which it sums in wheel_ for
 * TakePinch to spend once a frame. The left button and real touches share one run of finger
 * numbers, which FingerFor hands out from fingers_ and mouse_touch_. Releases must therefore pass
 * through Translate as well as presses, or a number stays taken.
 */
#include "platform/host/desktop_input.h"

namespace platform {
namespace {

// Far outside any window, so the pinch fingers hit no widget and no square.
constexpr Vector2 kPinchCentre{-20000.0f, -20000.0f};
constexpr float kPinchStartSpread = 200.0f;
constexpr int kMouseFinger = 0;

// In a window 720 high, SDL's y of 0 at the top edge becomes 720, and 700 becomes 20.
Vector2 Flip(float x, float y, int height) { return {x, static_cast<float>(height) - y}; }

TimedInput Now(InputEvent::Kind kind, int id, Vector2 at = {}) { return {{kind, id, at}, 0}; }

}  // namespace

KeyCode KeyFromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_MENU: return KeyCode::Menu;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_u: return KeyCode::U;
    default: return KeyCode::None;
  }
}

// Gives -1 for a move or release whose press was not seen, which the caller drops. Example: with
// the mouse holding 0 and two touches holding 1 and 2, lifting 1 frees it, and the next touch gets
// 1 again.
int DesktopInput::FingerFor(SDL_FingerID id, bool begin) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!begin) return -1;
  // The lowest number no finger holds (the mouse counts as finger 0), so the
  // first finger down is finger 0 as on a phone.
  for (int n = 0;; ++n) {
    bool taken = n == kMouseFinger && mouse_touch_;
    for (const auto& [other, number] : fingers_) taken = taken || number == n;
    if (!taken) return fingers_[id] = n;
  }
}

std::vector<TimedInput> DesktopInput::Translate(const SDL_Event& e, int width, int height) {
  using Kind = InputEvent::Kind;
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return {};  // a touch seen again as a mouse
      Vector2 at = Flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), height);
      std::vector<TimedInput> out{Now(Kind::MouseMove, 0, at)};
      if (mouse_touch_) out.push_back(Now(Kind::TouchMove, kMouseFinger, at));
      return out;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return {};
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      Vector2 at = Flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y), height);
      if (e.button.button == SDL_BUTTON_LEFT) {
        // Drops a second press, or a release without a press, so finger 0 gets its begins and ends
        // from the mouse in turn.
        if (down == mouse_touch_) return {};
        mouse_touch_ = down;
        return {Now(Kind::MouseMove, 0, at), Now(down ? Kind::TouchBegin : Kind::TouchEnd, kMouseFinger, at)};
      }
      int button = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (button < 0) return {};
      return {Now(down ? Kind::MouseDown : Kind::MouseUp, button, at)};
    }
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return {};
      // Turns made while a pinch is running add up here and go into the next one.
      wheel_ += e.wheel.preciseY;
      return {};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool begin = e.type == SDL_FINGERDOWN;
      int finger = FingerFor(e.tfinger.fingerId, begin);
      if (finger < 0) return {};
      // SDL gives finger positions as fractions of the window, so they are scaled before the flip:
      // 0.25 of a height of 720 is 180 from the top, 540 from the bottom.
      Vector2 at = Flip(e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height), height);
      if (e.type == SDL_FINGERUP) {
        fingers_.erase(e.tfinger.fingerId);
        return {Now(Kind::TouchEnd, finger, at)};
      }
      return {Now(begin ? Kind::TouchBegin : Kind::TouchMove, finger, at)};
    }
    case SDL_TEXTINPUT:
      return {{InputEvent(Kind::Text, 0, {}, e.text.text), 0}};
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat would send further KeyDowns with no KeyUp between them.
      if (e.key.repeat) return {};
      KeyCode key = KeyFromSdl(e.key.keysym.sym);
      if (key == KeyCode::None) return {};
      return {Now(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(key))};
    }
    default:
      return {};
  }
}

std::vector<TimedInput> DesktopInput::TakePinch() {
  using Kind = InputEvent::Kind;
  // A pinch spans the frame it starts in and the two after. The count of 2 skips those two calls,
  // so the next TouchBegin for these fingers comes after their TouchEnd.
  if (pinch_frames_left_ > 0) {
    --pinch_frames_left_;
    return {};
  }
  if (wheel_ == 0.0f) return {};
  // Wheel up zooms in: the fingers spread.
  const float spread = kPinchStartSpread + wheel_ * kPinchPixelsPerNotch;
  wheel_ = 0.0f;
  std::vector<TimedInput> out;
  // Two notches up make the spread 200 + 2 * 25 = 250: the fingers start 100 either side of the
  // centre and move to 125. One notch down gives 175, so they close in to 87.5.
  for (int i = 0; i < 2; ++i) {
    const float side = i == 0 ? -0.5f : 0.5f;
    const int finger = kPinchFingers[i];
    out.push_back({{Kind::TouchBegin, finger, {kPinchCentre.x + side * kPinchStartSpread, kPinchCentre.y}}, 0});
    out.push_back({{Kind::TouchMove, finger, {kPinchCentre.x + side * spread, kPinchCentre.y}}, 1});
    out.push_back({{Kind::TouchEnd, finger, {}}, 2});
  }
  pinch_frames_left_ = 2;
  return out;
}

}  // namespace platform
