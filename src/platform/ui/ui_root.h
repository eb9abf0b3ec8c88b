#pragma once
// The top of an interface: a virtual canvas of a fixed height in interface units
// (its width follows the screen's aspect), origin at the screen centre, y up.
// Widgets are components of objects below it. The first root enabled on a device
// installs the kit's press routing in the frame.
#include <vector>

#include "platform/core/vector2.h"
#include "platform/runtime/component.h"

namespace platform {

class UIRoot : public Component {
 public:
  static constexpr int kDefaultManualHeight = 1280;

  // The live roots of the current device, in the order they were enabled.
  static const std::vector<UIRoot*>& list();

  int manualHeight() const { return manual_height_; }
  void SetManualHeight(int height);

  // Interface units per screen pixel.
  float pixelSizeAdjustment() const;
  float activeHeight() const { return static_cast<float>(manual_height_); }
  float activeWidth() const;

  // Screen pixels (origin bottom left, y up) to interface units and back.
  Vector2 ScreenToUI(Vector2 pixels) const;
  Vector2 UIToScreen(Vector2 point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int manual_height_ = kDefaultManualHeight;
};

}  // namespace platform
