/*
 * Fade sets the starting alpha, the target and the speed, and Update carries the alpha there frame
 * by frame and reports the end once.
 */
#include "menus/fx_fade_sprite.h"

#include "menus/menu_manager.h"
#include "platform/core/mathf.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_widget.h"

void Fx_FadeSprite::Fade(bool reverse, float speed) {
  if (platform::UIWidget* s = sprite.get()) s->SetAlpha(reverse ? 1.0f : 0.0f);
  alpha_trg = reverse ? 0.0f : 1.0f;
  alpha_dump = speed;
  animation = true;
  gameObject().SetActive(true);
}

void Fx_FadeSprite::Update() {
  if (!animation) return;
  // Without a sprite the fade counts as finished at once, so the manager still gets its call.
  float alpha = alpha_trg;
  if (platform::UIWidget* s = sprite.get()) {
    alpha = platform::Mathf::MoveTowards(s->alpha(), alpha_trg, alpha_dump * platform::Time::deltaTime());
    s->SetAlpha(alpha);
  }
  if (alpha != alpha_trg) return;
  // Cleared before the manager is called, so a new Fade started from OnFadeScreen is not cancelled
  // here.
  animation = false;
  if (alpha_trg == 0.0f) gameObject().SetActive(false);
  if (MenuManager* manager = menuManager.get()) manager->OnFadeScreen(alpha_trg != 0.0f);
}
