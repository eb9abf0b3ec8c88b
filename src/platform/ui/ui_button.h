#pragma once
// A button: a press that is released over it fires onClick. Its target widget
// (the widget on the same object unless set) takes the colour of the button's
// state: normal, hover, pressed or disabled. State colours change the target's
// red, green and blue only; its alpha stays the game's.
#include <optional>

#include "platform/core/color.h"
#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_interactive.h"

namespace platform {

class UIButton : public UIInteractive {
 public:
  enum class State { Normal, Hover, Pressed, Disabled };

  UIEvent onClick;
  void AddOnClick(UIEvent::Handler handler) { onClick.Add(std::move(handler)); }
  // The button whose onClick handlers are running, or null.
  static UIButton* current();

  // Enabled: the component is enabled and its press area is on. Turning a button
  // off switches its press area off and shows the disabled colour.
  bool isEnabled() const;
  void SetIsEnabled(bool enabled);

  UIWidget* tweenTarget() const;
  void SetTweenTarget(UIWidget* target) { target_ = target; }

  // The normal colour is the target's colour when the button first needs it,
  // unless set.
  Color defaultColor() const;
  void SetDefaultColor(Color color);
  Color hover = {225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
  Color pressedColor = {183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
  Color disabledColor = {0.5f, 0.5f, 0.5f, 1.0f};
  void SetStateColors(Color normal, Color hover_color, Color pressed_color, Color disabled_color);

  State state() const { return state_; }
  // Shows a state now (the routing does this as presses come and go).
  void SetState(State state);

  // Fires onClick as a release over the button does.
  void OnClick() override;
  void OnPress(bool pressed, Vector2 point) override;
  void OnHover(bool over) override;

 protected:
  bool AcceptsPresses() const override { return isEnabled(); }

 private:
  Color ColorOf(State state) const;
  void ApplyState();

  WeakRef<UIWidget> target_;
  mutable std::optional<Color> default_color_;
  State state_ = State::Normal;
  bool hovered_ = false;
};

}  // namespace platform
