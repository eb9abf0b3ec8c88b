#pragma once
// The puff of smoke where a piece grows or shrinks: it swells and fades, then
// removes itself once its lifetime is over.
#include "platform/runtime/component.h"

class SmokePuff : public platform::Component {
 public:
  float lifetime = 0.6f;
  // Scale at the start and at the end of its life.
  float start_scale = 0.4f;
  float end_scale = 1.3f;

  void Update() override;
  float age() const { return age_; }

 private:
  float age_ = 0.0f;
};
