/*
 * StartAnimation records the item's scale and sprite alphas as targets, sets them to zero and
 * works out two start times. Update waits for the first time, then grows the item and fades in the
 * first sprite, with the second sprite joining after its own time. The button is switched back on
 * when all of these have arrived.
 */
#include "menus/fx_scale_delayed.h"

#include "platform/core/mathf.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_widget.h"

namespace {

// Moves a sprite's alpha toward its target; true once it is there (or absent).
bool FadeToward(platform::UIWidget* sprite, float target, float step) {
  // An absent sprite counts as done, so it cannot hold up the end of the animation.
  if (!sprite) return true;
  sprite->SetAlpha(platform::Mathf::MoveTowards(sprite->alpha(), target, step));
  return sprite->alpha() == target;
}

}  // namespace

void Fx_ScaleDelayed::StartAnimation() {
  if (platform::UIButton* button = button_component.get()) button->SetIsEnabled(false);
  gameObject().SetActive(true);
  // The current scale becomes the target, so call this while the item has its full scale and
  // alphas; a restart halfway would settle at the half-grown values.
  scale_trg = transform().localScale();
  transform().SetLocalScale(platform::Vector3::Zero());
  if (platform::UIWidget* s = sprite1.get()) {
    alpha_trg1 = s->alpha();
    s->SetAlpha(0.0f);
  }
  if (platform::UIWidget* s = sprite2.get()) {
    alpha_trg2 = s->alpha();
    s->SetAlpha(0.0f);
  }
  // With time_offset 0.1 and no initial offset, the item with id 3 starts 0.3 s from now.
  start_time = platform::Time::time() + time_offset_initial + time_offset * static_cast<float>(id);
  start_time2 = start_time + time_offset2;
  animation = true;
}

void Fx_ScaleDelayed::Update() {
  const float now = platform::Time::time();
  if (!animation || now <= start_time) return;
  const float dt = platform::Time::deltaTime();
  const platform::Vector3 scale =
      platform::Vector3::MoveTowards(transform().localScale(), scale_trg, scale_dump * dt);
  transform().SetLocalScale(scale);
  const bool first_done = FadeToward(sprite1.get(), alpha_trg1, alpha_dump * dt);
  // Until start_time2 an existing second sprite counts as unfinished, which keeps the animation
  // running even if the scale and first sprite have arrived.
  bool second_done = sprite2.get() == nullptr;
  if (now > start_time2) second_done = FadeToward(sprite2.get(), alpha_trg2, alpha_dump2 * dt);
  if (!(scale == scale_trg) || !first_done || !second_done) return;
  animation = false;
  if (platform::UIButton* button = button_component.get()) button->SetIsEnabled(true);
}
