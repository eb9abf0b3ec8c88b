#pragma once
// Waiting dots: the label on its object cycles "", ".", "..", "..." (up to max_id
// full stops), one step each time more than threshold seconds have gathered.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UILabel;
}

class AnimatedDots : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  platform::WeakRef<platform::UILabel> lbl;
  std::string lText;
  float value = 0.0f;
  float threshold = 0.3f;
  int max_id = 3;
  int id = 0;
};
