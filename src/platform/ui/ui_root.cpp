/*
 * Converts between screen pixels and a canvas of fixed height, using one ratio for both axes.
 * Enabling a root also lists it in the shared UI state and makes sure press routing is installed;
 * disabling takes it off the list.
 */
#include "platform/ui/ui_root.h"

#include <algorithm>

#include "platform/runtime/application.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_press_router.h"
#include "platform/ui/ui_state.h"

namespace platform {

const std::vector<UIRoot*>& UIRoot::list() { return UI().roots; }

// A height of at least 1 keeps the ratio above zero, which UIToScreen divides by.
void UIRoot::SetManualHeight(int height) { manual_height_ = std::max(1, height); }

float UIRoot::pixelSizeAdjustment() const {
  const int pixels = Screen::height();
  return pixels > 0 ? static_cast<float>(manual_height_) / static_cast<float>(pixels) : 1.0f;
}

float UIRoot::activeWidth() const { return static_cast<float>(Screen::width()) * pixelSizeAdjustment(); }

Vector2 UIRoot::ScreenToUI(Vector2 pixels) const {
  const Vector2 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
  // On a 960 by 640 screen with height 1280, pixel (0, 0) becomes (-960, -640).
  return (pixels - centre) * pixelSizeAdjustment();
}

Vector2 UIRoot::UIToScreen(Vector2 point) const {
  const Vector2 centre{static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f};
  return point / pixelSizeAdjustment() + centre;
}

void UIRoot::OnEnable() {
  UI().roots.push_back(this);
  UIPressRouter::EnsureInstalled(gameObject().world());
}

void UIRoot::OnDisable() { std::erase(UI().roots, this); }

}  // namespace platform
