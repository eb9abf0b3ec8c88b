/*
 * Both components add a turn scaled by frame time in each Update, so their speed does not depend
 * on the frame rate.
 */
#include "menus/fx_spin.h"

#include "platform/core/mathf.h"
#include "platform/core/quaternion.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"

void Fx_AxisRotate::Update() {
  // Written each frame, so a move made elsewhere does not last.
  transform().SetLocalPosition(platform::Vector3::Zero());
  transform().Rotate(platform::Vector3(0.0f, rotation_speed * platform::Time::deltaTime(), 0.0f));
}

void Rotate::Update() {
  // A speed of 1 is about 57.3 degrees per second.
  const float degrees = speed * platform::Time::deltaTime() * platform::Mathf::Rad2Deg;
  transform().SetLocalRotation(transform().localRotation() * platform::Quaternion::AngleAxis(degrees, axis));
}
