#pragma once
// A panel fade that waits a delay before it starts.
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UIWidget;
}

class Fx_PanelAlpha2 : public platform::Component {
 public:
  void Update() override;
  // reverse: from shown to hidden.
  void Fade(bool reverse, float delay_seconds, float speed);

  platform::WeakRef<platform::UIWidget> panel;
  float alpha_dump = 6.0f;
  float alpha_trg = 1.0f;
  bool animation = false;
  float delay = 0.0f;
};
