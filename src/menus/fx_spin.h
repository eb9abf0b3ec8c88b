#pragma once
// Objects that turn for as long as they are active.
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"

// Turns about its own up axis, staying at its parent's origin.
class Fx_AxisRotate : public platform::Component {
 public:
  void Update() override;
  float rotation_speed = 90.0f;  // degrees per second
};

// Turns about a local axis.
class Rotate : public platform::Component {
 public:
  void Update() override;
  platform::Vector3 axis = platform::Vector3::Up();
  float speed = 1.0f;  // radians per second
};
