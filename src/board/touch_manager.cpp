/*
 * Turns a new press into a square number and passes it to the board view as a selection. Update
 * filters out presses that are not new, that the interface has taken or that the view does not
 * accept; TouchUpd then casts the ray and applies the double-tap rule, using the time and square
 * kept from the last hit.
 */
#include "board/touch_manager.h"

#include <charconv>
#include <string>

#include "board/board_visual.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/input.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_input_gate.h"
#include "session/session_manager.h"

using platform::Input;
using platform::Vector2;

namespace {

constexpr const char* kTouchPlaneTag = "touch_plane";

// The square number a touch plane is named by; -1 for any other name.
int ParseSquareName(const std::string& name) {
  // The whole name must be a number in range: "12" gives 12, while "12a" stops before the end and
  // gives -1.
  int square = -1;
  const char* end = name.data() + name.size();
  const auto [ptr, error] = std::from_chars(name.data(), end, square);
  if (error != std::errc() || ptr != end || square < 0 || square >= BoardVisual::kSquares) return -1;
  return square;
}

}  // namespace

bool TouchManager::PrimaryPressThisFrame(Vector2& position) {
  // While a finger is down the mouse is not consulted, and only the first touch can count as a
  // press.
  if (Input::touchCount() > 0) {
    const platform::Touch first = Input::GetTouch(0);
    if (first.phase != platform::TouchPhase::Began) return false;
    if (platform::UIInputGate::IsTouchTaken(first.fingerId)) return false;
    position = first.position;
    return true;
  }
  if (!Input::GetMouseButtonDown(0) || platform::UIInputGate::IsMouseTaken()) return false;
  const platform::Vector3 mouse = Input::mousePosition();
  position = {mouse.x, mouse.y};
  return true;
}

void TouchManager::Update() {
  // Runs before the early returns, so the gap between presses includes frames without one.
  touchTimePassed += platform::Time::deltaTime();
  Vector2 position;
  if (!PrimaryPressThisFrame(position)) return;
  const BoardVisual* view = boardVisual.get();
  if (view == nullptr || !view->AcceptsPress()) return;
  TouchUpd(position);
}

int TouchManager::SquareUnder(Vector2 screen_point) {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) return -1;
  platform::RaycastHit hit;
  if (!platform::Physics::Raycast(camera->ScreenPointToRay({screen_point.x, screen_point.y, 0.0f}), hit, kRayLength)) {
    return -1;
  }
  if (!hit.gameObject().CompareTag(kTouchPlaneTag)) return -1;
  return ParseSquareName(hit.gameObject().name());
}

void TouchManager::TouchUpd(Vector2 screen_point) {
  BoardVisual* view = boardVisual.get();
  const int square = SquareUnder(screen_point);
  // A miss leaves the remembered time and square as they were.
  if (view == nullptr || square < 0) return;
  const SessionManager::State& options = SessionManager::S();
  // Double tapping applies only while pref_checkMoves is not 1; otherwise one press selects.
  if (options.pref_doubleCklick != 1 || options.pref_checkMoves == 1) {
    view->ChangeSelected(square);
    return;
  }
  // The first press never matches the initial -1. A repeat on the same square after 0.4 s selects
  // it; after 0.7 s it only starts a new wait.
  if (touchTimePassed < touchMaxInterval && square == touchSquarePrevious) view->ChangeSelected(square);
  touchTimePassed = 0.0f;
  touchSquarePrevious = square;
}
