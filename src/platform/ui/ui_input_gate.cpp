/*
 * Reads the press records in UI() and changes none of them.
 */
#include "platform/ui/ui_input_gate.h"

#include "platform/ui/ui_state.h"

namespace platform {

bool UIInputGate::IsTouchTaken(int finger_id) {
  const auto& touches = UI().touches;
  auto it = touches.find(finger_id);
  // A finger without a record counts as not taken.
  return it != touches.end() && it->second.taken;
}

bool UIInputGate::IsAnyTouchTaken() {
  for (const auto& [finger, press] : UI().touches) {
    if (press.taken) return true;
  }
  return false;
}

bool UIInputGate::IsMouseTaken() {
  for (const auto& press : UI().mouse_presses) {
    // An entry may be empty, so it is tested before its taken flag is read.
    if (press && press->taken) return true;
  }
  return false;
}

bool UIInputGate::IsPointerOverUI() { return UI().pointer_over_ui; }

}  // namespace platform
