#include "platform/ui/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_state.h"

namespace platform {

UISlider* UISlider::current() { return UI().current_slider; }

float UISlider::Snap(float value, int steps) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  if (steps < 2) return clamped;
  const int last = steps - 1;
  const long k = std::lround(clamped * static_cast<float>(last));
  // k / last, not k times 1 / last: the ends and the steps between come out exact.
  return static_cast<float>(k) / static_cast<float>(last);
}

void UISlider::SetValue(float value) {
  if (std::isnan(value)) return;
  const float snapped = Snap(value, number_of_steps_);
  if (snapped == value_) return;
  value_ = snapped;
  ShowValue();
  NotifyChange();
}

void UISlider::SetNumberOfSteps(int steps) {
  number_of_steps_ = std::max(0, steps);
  SetValue(value_);
}

void UISlider::SetForegroundWidget(UIWidget* widget) {
  foreground_ = widget;
  foreground_full_ = widget ? Vector2{static_cast<float>(widget->width()),
                                      static_cast<float>(widget->height())}
                            : Vector2{};
  ShowValue();
}

Transform* UISlider::thumb() const {
  GameObject* object = thumb_.get();
  return object ? &object->transform() : nullptr;
}

void UISlider::SetThumb(Transform* thumb) {
  thumb_ = thumb ? &thumb->gameObject() : nullptr;
  ShowValue();
}

void UISlider::OnPress(bool pressed, Vector2 point) {
  UIInteractive::OnPress(pressed, point);
  if (pressed) SetValue(ValueAt(point));
}

void UISlider::OnDrag(Vector2 point) { SetValue(ValueAt(point)); }

float UISlider::ValueAt(Vector2 point) const {
  const UIRect rect = PressRect();
  if (direction_ == Direction::Horizontal) {
    return rect.width() > 0.0f ? (point.x - rect.xMin) / rect.width() : value_;
  }
  return rect.height() > 0.0f ? (point.y - rect.yMin) / rect.height() : value_;
}

Vector2 UISlider::TrackSize() const {
  const UIWidget* own = widget();
  return own ? Vector2{static_cast<float>(own->width()), static_cast<float>(own->height())}
             : Vector2{};
}

void UISlider::ShowValue() {
  const bool horizontal = direction_ == Direction::Horizontal;
  if (UIWidget* foreground = foreground_.get()) {
    if (auto* sprite = dynamic_cast<UISprite*>(foreground)) {
      sprite->SetFillAmount(value_);
    } else if (horizontal) {
      foreground->SetWidth(static_cast<int>(std::lround(foreground_full_.x * value_)));
    } else {
      foreground->SetHeight(static_cast<int>(std::lround(foreground_full_.y * value_)));
    }
  }
  if (Transform* knob = thumb()) {
    const Vector2 track = TrackSize();
    Vector3 p = knob->localPosition();
    if (horizontal) {
      p.x = (value_ - 0.5f) * track.x;
    } else {
      p.y = (value_ - 0.5f) * track.y;
    }
    knob->SetLocalPosition(p);
  }
}

void UISlider::NotifyChange() {
  AnnounceChange(notifying_, value_, [this] {
    UICurrentScope scope(UI().current_slider, this);
    onChange.Fire("slider change");
  });
}

}  // namespace platform
