/*
 * Turns presses and hovering into a button state, and the state into a colour on the target
 * widget. Events go through SetState, which captures the normal colour and then calls ApplyState
 * to write the new one. Hovering is remembered apart from the state, so a release can choose
 * between Hover and Normal.
 */
#include "platform/ui/ui_button.h"

#include "platform/ui/ui_state.h"

namespace platform {

UIButton* UIButton::current() { return UI().current_button; }

bool UIButton::isEnabled() const { return enabled() && pressAreaEnabled(); }

void UIButton::SetIsEnabled(bool enabled) {
  SetPressAreaEnabled(enabled);
  SetState(enabled ? State::Normal : State::Disabled);
}

UIWidget* UIButton::tweenTarget() const {
  UIWidget* target = target_.get();
  return target ? target : widget();
}

Color UIButton::defaultColor() const {
  // Captured once: changing the target or its colour later does not refresh it, only
  // SetDefaultColor does.
  if (!default_color_) {
    const UIWidget* target = tweenTarget();
    default_color_ = target ? target->color() : Color::White();
  }
  return *default_color_;
}

void UIButton::SetDefaultColor(Color color) {
  default_color_ = color;
  // In another state the new colour is only stored; ColorOf picks it up on the return to Normal.
  if (state_ == State::Normal) ApplyState();
}

void UIButton::SetStateColors(Color normal, Color hover_color, Color pressed_color,
                              Color disabled_color) {
  hover = hover_color;
  pressedColor = pressed_color;
  disabledColor = disabled_color;
  SetDefaultColor(normal);
}

void UIButton::SetState(State state) {
  if (state == state_) return;
  defaultColor();  // the target's own colour is the normal one, kept before it changes
  state_ = state;
  ApplyState();
}

Color UIButton::ColorOf(State state) const {
  switch (state) {
    case State::Normal: return defaultColor();
    case State::Hover: return hover;
    case State::Pressed: return pressedColor;
    case State::Disabled: return disabledColor;
  }
  return defaultColor();
}

void UIButton::ApplyState() {
  UIWidget* target = tweenTarget();
  if (!target) return;
  Color c = ColorOf(state_);
  c.a = target->alpha();
  target->SetColor(c);
}

void UIButton::OnClick() {
  if (!isEnabled()) return;
  UIState& ui = UI();
  UICurrentScope scope(ui.current_button, this);
  onClick.Fire("button click");
}

void UIButton::OnPress(bool is_pressed, Vector2 point) {
  // The base records the press before the enabled check, so pressed() follows the release of a
  // disabled button too.
  UIInteractive::OnPress(is_pressed, point);
  if (!isEnabled()) return;
  SetState(is_pressed ? State::Pressed : (hovered_ ? State::Hover : State::Normal));
}

void UIButton::OnHover(bool over) {
  hovered_ = over;
  // While pressed, only hovered_ changes: sliding off keeps the pressed colour, and the release
  // then shows Normal.
  if (!isEnabled() || pressed()) return;
  SetState(over ? State::Hover : State::Normal);
}

}  // namespace platform
