/*
 * Fade stores the delay and the target, and Update first uses up the delay, then moves the alpha
 * and stops at the target.
 */
#include "menus/fx_panel_alpha2.h"

#include "platform/core/mathf.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_widget.h"

void Fx_PanelAlpha2::Fade(bool reverse, float delay_seconds, float speed) {
  delay = delay_seconds;
  // Set before the delay runs, so the panel waits fully opaque or fully clear.
  if (platform::UIWidget* p = panel.get()) p->SetAlpha(reverse ? 1.0f : 0.0f);
  alpha_trg = reverse ? 0.0f : 1.0f;
  alpha_dump = speed;
  animation = true;
  gameObject().SetActive(true);
}

void Fx_PanelAlpha2::Update() {
  if (!animation) return;
  // The frame that uses up the delay does not fade yet: a delay of 0.05 with 0.02 s frames skips
  // three frames, and the fourth moves the alpha.
  if (delay > 0.0f) {
    delay -= platform::Time::deltaTime();
    return;
  }
  float alpha = alpha_trg;
  if (platform::UIWidget* p = panel.get()) {
    alpha = platform::Mathf::MoveTowards(p->alpha(), alpha_trg, alpha_dump * platform::Time::deltaTime());
    p->SetAlpha(alpha);
  }
  if (alpha != alpha_trg) return;
  animation = false;
  if (alpha_trg == 0.0f) gameObject().SetActive(false);
}
