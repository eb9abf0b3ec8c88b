#pragma once
// Tick marks on a stepped slider: copies of the first end tick placed evenly
// between the two end ticks, one for every inner step.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UISlider;
}

class SliderDivider : public platform::Component {
 public:
  static constexpr int kTickWidth = 8;
  static constexpr int kTickHeight = 45;

  void Start() override;

  platform::WeakRef<platform::UISlider> time_slider;
  platform::WeakRef<platform::GameObject> time_slider_divider_0;
  platform::WeakRef<platform::GameObject> time_slider_divider_1;
};
