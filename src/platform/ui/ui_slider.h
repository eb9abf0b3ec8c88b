#pragma once
// A value from 0 to 1 set by dragging along the press area or by code. With a
// number of steps of 2 or more the value snaps to k / (steps - 1) exactly; with
// 0 or 1 it is continuous. onChange fires only when the value really changes; a
// handler may set this or another slider (a change made by this slider's own
// handlers is reported by one more round of its handlers once they return).
#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_interactive.h"

namespace platform {

class UISlider : public UIInteractive {
 public:
  enum class Direction { Horizontal, Vertical };

  UIEvent onChange;
  void AddOnChange(UIEvent::Handler handler) { onChange.Add(std::move(handler)); }
  // The slider whose onChange handlers are running, or null.
  static UISlider* current();

  float value() const { return value_; }
  // Clamped to 0..1 and snapped to the steps; fires onChange on a real change.
  void SetValue(float value);

  int numberOfSteps() const { return number_of_steps_; }
  // Re-snaps the value (which may fire onChange).
  void SetNumberOfSteps(int steps);
  // The value snapped to the steps: k / (steps - 1) for the nearest k.
  static float Snap(float value, int steps);

  Direction direction() const { return direction_; }
  void SetDirection(Direction direction) { direction_ = direction; }
  // The filled part, sized to the value, and the thumb, moved to it; either may
  // be null.
  UIWidget* foregroundWidget() const { return foreground_.get(); }
  void SetForegroundWidget(UIWidget* widget);
  Transform* thumb() const;
  void SetThumb(Transform* thumb);

  void OnPress(bool pressed, Vector2 point) override;
  void OnDrag(Vector2 point) override;

 protected:
  // The value a point along the press area stands for.
  virtual float ValueAt(Vector2 point) const;
  // Moves the foreground and thumb to show the value.
  virtual void ShowValue();
  // The track's size in the slider's own units (its widget's size).
  Vector2 TrackSize() const;
  // The foreground's size when it was set: the size of a full bar.
  Vector2 foregroundFullSize() const { return foreground_full_; }

 private:
  void NotifyChange();

  float value_ = 1.0f;
  int number_of_steps_ = 0;
  Direction direction_ = Direction::Horizontal;
  WeakRef<UIWidget> foreground_;
  Vector2 foreground_full_;
  WeakRef<GameObject> thumb_;
  bool notifying_ = false;
};

}  // namespace platform
