#pragma once
// A slider whose thumb is a bar of a size relative to the track (0..1), as long
// lists show how much of them is in view. The value is where the bar stands.
#include "platform/ui/ui_slider.h"

namespace platform {

class UIScrollBar : public UISlider {
 public:
  float barSize() const { return bar_size_; }
  // Clamped to 0..1.
  void SetBarSize(float size);

  void OnScroll(float delta) override;

 protected:
  float ValueAt(Vector2 point) const override;
  void ShowValue() override;

 private:
  float bar_size_ = 1.0f;
};

}  // namespace platform
