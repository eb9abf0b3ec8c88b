#pragma once
// A pop-in of one item of a row: it grows from nothing and its sprites fade in,
// starting a fixed time after the item before it; its button works only once the
// item is fully shown.
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UIButton;
class UIWidget;
}  // namespace platform

class Fx_ScaleDelayed : public platform::Component {
 public:
  void Start() override { StartAnimation(); }
  void Update() override;
  void StartAnimation();

  int id = 0;  // position in the row
  platform::WeakRef<platform::UIWidget> sprite1;
  platform::WeakRef<platform::UIWidget> sprite2;
  platform::WeakRef<platform::UIButton> button_component;
  float scale_dump = 4.0f;
  float alpha_dump = 4.0f;
  float alpha_dump2 = 4.0f;
  float time_offset_initial = 0.0f;
  float time_offset = 0.1f;
  float time_offset2 = 0.0f;
  float start_time = 0.0f;
  float start_time2 = 0.0f;
  bool animation = false;
  platform::Vector3 scale_trg;
  float alpha_trg1 = 1.0f;
  float alpha_trg2 = 1.0f;
};
