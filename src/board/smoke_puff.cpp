/*
 * Ages the puff each frame, deriving both scale and opacity from the fraction of its lifetime
 * used.
 */
#include "board/smoke_puff.h"

#include "platform/core/mathf.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/render.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"

void SmokePuff::Update() {
  age_ += platform::Time::deltaTime();
  if (age_ >= lifetime) {
    platform::Destroy(gameObject());
    return;
  }
  // At 0.3 s of 0.6, t is 0.5: scale 0.85, alpha 0.5.
  const float t = lifetime > 0.0f ? age_ / lifetime : 1.0f;
  transform().SetLocalScale(platform::Vector3::One() * platform::Mathf::Lerp(start_scale, end_scale, t));
  for (platform::Renderer* renderer : gameObject().GetComponentsInChildren<platform::Renderer>()) {
    renderer->material().color.a = 1.0f - t;
  }
}
