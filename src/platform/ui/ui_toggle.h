#pragma once
// An on/off switch. Every change of value fires onChange, whether it came from a
// click or from code. Toggles of one group (group > 0) behave as radio buttons:
// turning one on first turns the others of its group off (each firing its own
// onChange), and a click on the one that is on leaves it on unless the group
// may be empty. Code may still turn a group's toggle off. A change that a
// toggle's own handlers make to it is reported by one more round of its handlers
// once they return.
#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_interactive.h"

namespace platform {

class UIToggle : public UIInteractive {
 public:
  UIEvent onChange;
  void AddOnChange(UIEvent::Handler handler) { onChange.Add(std::move(handler)); }
  // The toggle whose onChange handlers are running, or null.
  static UIToggle* current();

  bool value() const { return value_; }
  // Sets the value; fires onChange when it changes.
  void Set(bool value);
  void SetValue(bool value) { Set(value); }

  int group() const { return group_; }
  void SetGroup(int group) { group_ = group; }
  bool optionCanBeNone() const { return option_can_be_none_; }
  void SetOptionCanBeNone(bool can) { option_can_be_none_ = can; }

  // The widget shown while on (a check mark): alpha 1 when on, 0 when off.
  UIWidget* activeSprite() const { return active_sprite_.get(); }
  void SetActiveSprite(UIWidget* sprite);

  // A click flips the value (within the group rules above).
  void OnClick() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowValue();
  void NotifyChange();

  bool value_ = false;
  int group_ = 0;
  bool option_can_be_none_ = false;
  WeakRef<UIWidget> active_sprite_;
  bool notifying_ = false;
};

}  // namespace platform
