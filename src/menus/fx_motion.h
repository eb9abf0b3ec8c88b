#pragma once
// Slide-ins and pop-ins: an object starts away from its scene pose (moved by an
// offset, or scaled by a factor) and eases back to it at a fixed speed.
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"

class Fx_PosAnim : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  platform::Vector3 pos_offset;
  float pos_dump = 1000.0f;  // units per second
  bool animation = true;
  platform::Vector3 pos_trg;
};

class Fx_ScaleAnim : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  float scale_initial = 0.0f;
  float scale_dump = 4.0f;  // per second
  bool animation = true;
  platform::Vector3 scale_trg;
};
