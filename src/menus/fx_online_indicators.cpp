/*
 * Both indicators ask InterfaceOnline each frame, so they follow a change of connection without
 * being told.
 */
#include "menus/fx_online_indicators.h"

#include "menus/menus_hooks.h"
#include "platform/core/mathf.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_widget.h"

bool InterfaceOnline() {
  return hooks::Ask(MenusHooks::S().IsStatusOnline, false);
}

void fx_globe_rotation::Update() {
  const float dt = platform::Time::deltaTime();
  // The frame time is the blend factor: online, from speed 0 with a 0.02 s frame, the speed
  // becomes 0.2 of the full 10.
  rot_speed_mod = platform::Mathf::Lerp(rot_speed_mod, InterfaceOnline() ? rot_speed : 0.0f, dt);
  transform().Rotate(platform::Vector3(0.0f, rot_speed_mod * dt, 0.0f));
}

void ItemGlobeCon::Update() {
  platform::UIWidget* light = sprite.get();
  if (!light) return;
  if (!InterfaceOnline()) {
    // The gathered time is kept while offline, so the first blink after reconnecting may come
    // early.
    if (light->alpha() != 0.0f) light->SetAlpha(0.0f);
    return;
  }
  time += platform::Time::deltaTime();
  if (time <= duaration) return;
  time = 0.0f;
  // An alpha other than exactly 0 counts as lit and goes dark.
  light->SetAlpha(light->alpha() == 0.0f ? 1.0f : 0.0f);
}
