#pragma once
// The base of the components that answer presses: buttons, toggles, sliders,
// scroll bars, popup lists, text inputs and button messages. The press area is
// the rectangle of the UIWidget on the same object, or an explicit size around
// the object's position when there is none. It is the object's collider: all
// such components of one object share it, and switched off, none of them takes
// presses and presses pass through to what lies below.
//
// The kit's press routing calls OnPress, OnDrag and OnClick; game code never
// needs to.
#include <optional>

#include "platform/core/vector2.h"
#include "platform/runtime/component.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_widget.h"

namespace platform {

class UIInteractive : public Component {
 public:
  bool pressAreaEnabled() const { return press_area_enabled_; }
  // For every component of this object that answers presses.
  void SetPressAreaEnabled(bool enabled);
  // An explicit press area for an object without a widget.
  void SetPressAreaSize(float width, float height) { press_area_size_ = Vector2{width, height}; }

  // The widget on the same object, or null.
  UIWidget* widget() const;
  // The press area in interface units.
  UIRect PressRect() const;
  // The drawing order the press area takes part in (its widget's; without one,
  // that of the nearest widget above it).
  UIWidget::DrawKey PressKey() const;
  // Active and enabled, press area on, visible (final alpha above zero), under a
  // root, and willing (a disabled button is not).
  bool CanTakePress() const;

  // Calls of the press routing, with points in interface units.
  virtual void OnPress(bool pressed, Vector2 point);
  virtual void OnDrag(Vector2 /*point*/) {}
  virtual void OnClick() {}
  virtual void OnHover(bool /*over*/) {}
  virtual void OnScroll(float /*delta*/) {}

 protected:
  // A component that may refuse presses while on screen (a disabled button).
  virtual bool AcceptsPresses() const { return true; }
  bool pressed() const { return pressed_; }

 private:
  bool press_area_enabled_ = true;
  std::optional<Vector2> press_area_size_;
  bool pressed_ = false;
};

}  // namespace platform
