/*
 * Feeds hand-built SDL events to DesktopInput and compares the game events that come back for
 * mouse, fingers, wheel, keys and typed text. The small builders set just the fields a test
 * depends on, and Plain flattens results into tuples that compare as a whole. Each test owns one
 * DesktopInput and sends it a sequence, so an expectation depends on the events before it: a held
 * button, a taken finger number or a running pinch carries over. Wheel notches are the special
 * case, as their result is collected through TakePinch.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/host/desktop_input.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;
// Width and height differ, so a translation that mixed up the axes would miss the expected
// numbers.
constexpr int kWidth = 400;
constexpr int kHeight = 800;

// x and y are window pixels with y counted down from the top, as SDL reports them. Passing
// SDL_TOUCH_MOUSEID as which marks the event as one SDL made from a touch.
SDL_Event MouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

// Carries no button state, so whether a motion also yields a TouchMove depends on what
// DesktopInput remembers from earlier button events.
SDL_Event MouseMotion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Unlike the mouse events, x and y are fractions of the window from 0 to 1, with y still counted
// from the top.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The integer wheel.y stays 0, so the wheel test passes only if the translation reads preciseY.
SDL_Event Wheel(float notches) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = notches;
  return e;
}

// SDL sends more key-down events with repeat set while a key is held; the flag tells those from
// the first press.
SDL_Event Key(bool down, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// Kind, id and position of each event, in order; delays must be zero.
std::vector<std::tuple<Kind, int, float, float>> Plain(const std::vector<TimedInput>& events) {
  std::vector<std::tuple<Kind, int, float, float>> out;
  for (const TimedInput& t : events) {
    // A wrong delay is reported without stopping, so the caller's comparison of kinds and
    // positions still runs.
    EXPECT_EQ(t.frames_later, 0);
    out.emplace_back(t.event.kind, t.event.id, t.event.position.x, t.event.position.y);
  }
  return out;
}

// y is flipped as height minus y: 800 - 200 = 600 for the press, 800 - 190 = 610 for the drag and
// the release. Each of these three gives the MouseMove before the touch event, and that order is
// part of the comparison.
TEST(DesktopInputTest, LeftButtonIsFingerZeroWithYFromTheBottom) {
  DesktopInput input;
  using E = std::tuple<Kind, int, float, float>;
  EXPECT_EQ(Plain(input.Translate(MouseButton(true, SDL_BUTTON_LEFT, 100, 200), kWidth, kHeight)),
            (std::vector<E>{{Kind::MouseMove, 0, 100, 600}, {Kind::TouchBegin, 0, 100, 600}}));
  EXPECT_EQ(Plain(input.Translate(MouseMotion(110, 190), kWidth, kHeight)),
            (std::vector<E>{{Kind::MouseMove, 0, 110, 610}, {Kind::TouchMove, 0, 110, 610}}));
  EXPECT_EQ(Plain(input.Translate(MouseButton(false, SDL_BUTTON_LEFT, 110, 190), kWidth, kHeight)),
            (std::vector<E>{{Kind::MouseMove, 0, 110, 610}, {Kind::TouchEnd, 0, 110, 610}}));
  // Released, the pointer only moves; a second release changes nothing.
  EXPECT_EQ(Plain(input.Translate(MouseMotion(5, 5), kWidth, kHeight)), (std::vector<E>{{Kind::MouseMove, 0, 5, 795}}));
  // The result is wholly empty, without even the MouseMove that the first release reported.
  EXPECT_TRUE(input.Translate(MouseButton(false, SDL_BUTTON_LEFT, 5, 5), kWidth, kHeight).empty());
  // The other buttons stay mouse buttons.
  EXPECT_EQ(Plain(input.Translate(MouseButton(true, SDL_BUTTON_RIGHT, 0, 0), kWidth, kHeight)),
            (std::vector<E>{{Kind::MouseDown, 1, 0, 800}}));
  // Mouse events SDL makes from touches are not counted twice.
  EXPECT_TRUE(input.Translate(MouseButton(true, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), kWidth, kHeight).empty());
}

// Fractions are scaled to the window before the flip: (0.5, 0.25) becomes x = 0.5 * 400 = 200 and
// y = 800 - 0.25 * 800 = 600, while (0, 1) is the bottom left corner, 0, 0.
TEST(DesktopInputTest, RealFingersTakeTheLowestFreeNumber) {
  DesktopInput input;
  auto first = Plain(input.Translate(Finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f), kWidth, kHeight));
  // Finger 900 is still down here, so number 0 is taken and 901 gets 1.
  auto second = Plain(input.Translate(Finger(SDL_FINGERDOWN, 901, 0.0f, 1.0f), kWidth, kHeight));
  using E = std::tuple<Kind, int, float, float>;
  EXPECT_EQ(first, (std::vector<E>{{Kind::TouchBegin, 0, 200, 600}}));
  EXPECT_EQ(second, (std::vector<E>{{Kind::TouchBegin, 1, 0, 0}}));
  EXPECT_EQ(Plain(input.Translate(Finger(SDL_FINGERUP, 900, 0.5f, 0.25f), kWidth, kHeight)),
            (std::vector<E>{{Kind::TouchEnd, 0, 200, 600}}));
  // Finger 0 is free again; a move of a finger never seen down is dropped.
  EXPECT_EQ(std::get<1>(Plain(input.Translate(Finger(SDL_FINGERDOWN, 902, 0, 0), kWidth, kHeight))[0]), 0);
  EXPECT_TRUE(input.Translate(Finger(SDL_FINGERMOTION, 777, 0, 0), kWidth, kHeight).empty());
}

// A pinch is six events: a begin, a move and an end for each of two fingers, due 0, 1 and 2 frames
// later.
TEST(DesktopInputTest, WheelBecomesOnePinchAtATime) {
  DesktopInput input;
  input.Translate(Wheel(1.0f), kWidth, kHeight);
  input.Translate(Wheel(1.0f), kWidth, kHeight);  // gathered into the same pinch
  std::vector<TimedInput> pinch = input.TakePinch();
  ASSERT_EQ(pinch.size(), 6u);
  // The x of each finger at its begin and at its move, slot 0 for kPinchFingers[0]. The change in
  // their distance is what the zoom is measured by.
  float began[2] = {0, 0}, moved[2] = {0, 0};
  for (const TimedInput& t : pinch) {
    // An unknown id would fall into slot 1, but the assertion that follows ends the test before f
    // is used.
    int f = t.event.id == DesktopInput::kPinchFingers[0] ? 0 : 1;
    ASSERT_TRUE(t.event.id == DesktopInput::kPinchFingers[0] || t.event.id == DesktopInput::kPinchFingers[1]);
    // Far off the screen, so nothing on it is pressed.
    const int due = t.event.kind == Kind::TouchBegin ? 0 : t.event.kind == Kind::TouchMove ? 1 : 2;
    EXPECT_EQ(t.frames_later, due);
    if (t.event.kind == Kind::TouchBegin) began[f] = t.event.position.x;
    if (t.event.kind == Kind::TouchMove) moved[f] = t.event.position.x;
    if (t.event.kind != Kind::TouchEnd) {
      EXPECT_LT(t.event.position.x, -1000.0f);
    }
  }
  // Wheel up spreads the fingers by the notches' pixels: the camera comes closer.
  EXPECT_NEAR((moved[1] - moved[0]) - (began[1] - began[0]), 2 * DesktopInput::kPinchPixelsPerNotch, 1e-3f);
  // While that pinch runs the wheel waits; then it comes out as a closing pinch.
  input.Translate(Wheel(-1.0f), kWidth, kHeight);
  // Each call counts as one frame. The first pinch ran up to frame 2, so two calls return nothing
  // and the third hands out the pinch gathered from the notch of -1.
  EXPECT_TRUE(input.TakePinch().empty());
  EXPECT_TRUE(input.TakePinch().empty());
  std::vector<TimedInput> closing = input.TakePinch();
  ASSERT_EQ(closing.size(), 6u);
  // Two calls cover the frames of the closing pinch. The third is where leftover notches would
  // come out, so it shows that taking a pinch uses them up.
  EXPECT_TRUE(input.TakePinch().empty() && input.TakePinch().empty() && input.TakePinch().empty());
}

// A key event carries the game's KeyCode as its id and 0, 0 as its position. A key without a
// mapping, such as Q, gives no event at all.
TEST(DesktopInputTest, KeysMapToTheGamesKeysWithoutRepeats) {
  DesktopInput input;
  using E = std::tuple<Kind, int, float, float>;
  EXPECT_EQ(Plain(input.Translate(Key(true, SDLK_ESCAPE), kWidth, kHeight)),
            (std::vector<E>{{Kind::KeyDown, static_cast<int>(KeyCode::Escape), 0, 0}}));
  EXPECT_TRUE(input.Translate(Key(true, SDLK_ESCAPE, true), kWidth, kHeight).empty());
  EXPECT_EQ(Plain(input.Translate(Key(false, SDLK_F1), kWidth, kHeight)),
            (std::vector<E>{{Kind::KeyUp, static_cast<int>(KeyCode::F1), 0, 0}}));
  EXPECT_TRUE(input.Translate(Key(true, SDLK_q), kWidth, kHeight).empty());
  EXPECT_EQ(KeyFromSdl(SDLK_AC_BACK), KeyCode::Escape);
  // What the keys type goes to text fields as UTF-8.
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // Two UTF-8 bytes that form a single Cyrillic letter, so splitting the text byte by byte would
  // fail the check for exactly one event.
  std::strcpy(typed.text.text, "\xD0\x96");
  auto text = input.Translate(typed, kWidth, kHeight);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].event.kind, Kind::Text);
  EXPECT_EQ(text[0].event.text, "\xD0\x96");
}

}  // namespace
}  // namespace platform
