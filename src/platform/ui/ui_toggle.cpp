#include "platform/ui/ui_toggle.h"

#include <algorithm>

#include "platform/ui/ui_state.h"

namespace platform {

UIToggle* UIToggle::current() { return UI().current_toggle; }

void UIToggle::Set(bool value) {
  if (value == value_) return;
  if (value && group_ != 0) {
    // A copy: the handlers of the toggles turned off may enable or disable others.
    const std::vector<UIToggle*> toggles = UI().toggles;
    for (UIToggle* other : toggles) {
      if (other != this && other->group_ == group_ && other->value_) other->Set(false);
    }
  }
  value_ = value;
  ShowValue();
  NotifyChange();
}

void UIToggle::SetActiveSprite(UIWidget* sprite) {
  active_sprite_ = sprite;
  ShowValue();
}

void UIToggle::OnClick() {
  if (group_ != 0 && value_ && !option_can_be_none_) return;
  Set(!value_);
}

void UIToggle::OnEnable() { UI().toggles.push_back(this); }

void UIToggle::OnDisable() { std::erase(UI().toggles, this); }

void UIToggle::ShowValue() {
  if (UIWidget* sprite = active_sprite_.get()) sprite->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::NotifyChange() {
  AnnounceChange(notifying_, value_, [this] {
    UICurrentScope scope(UI().current_toggle, this);
    onChange.Fire("toggle change");
  });
}

}  // namespace platform
