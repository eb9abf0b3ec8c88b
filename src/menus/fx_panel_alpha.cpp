/*
 * Fade puts the popup at its starting alpha and switches its object on, which lets Update move the
 * alpha toward the target. While a host panel is set, each step passes through FollowHost, which
 * derives the host's alpha, active state and back button from the popup's progress. Finish runs
 * once at the end and releases the manager's animation_in_progress flag.
 */
#include "menus/fx_panel_alpha.h"

#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "platform/core/mathf.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_widget.h"

void Fx_PanelAlpha::Fade(bool reverse, float speed, bool enable_host_panel) {
  if (platform::UIWidget* p = panel.get()) p->SetAlpha(reverse ? 1.0f : 0.0f);
  alpha_trg = reverse ? 0.0f : 1.0f;
  alpha_dump = speed;
  animation = true;
  affect_host_panel = enable_host_panel;
  gameObject().SetActive(true);
}

void Fx_PanelAlpha::Update() {
  if (!animation) return;
  // With no panel the target counts as reached in the first frame, so Finish still clears the
  // manager's flag.
  float alpha = alpha_trg;
  if (platform::UIWidget* p = panel.get()) {
    alpha = platform::Mathf::MoveTowards(p->alpha(), alpha_trg, alpha_dump * platform::Time::deltaTime());
    p->SetAlpha(alpha);
  }
  const bool reached = alpha == alpha_trg;
  if (panel_to_disable) FollowHost(alpha, reached);
  // A popup without a host ends like one with a host.
  if (reached) Finish();
}

void Fx_PanelAlpha::FollowHost(float popup_alpha, bool reached) {
  platform::UIWidget* host = panel_to_disable.get();
  // The screen is looked up once and kept, so panel_to_disable is expected to stay the same host
  // after the first fade.
  if (!host_looked_up_) {
    menuScreen_to_disable = host->gameObject().GetComponent<MenuScreen>();
    host_looked_up_ = true;
  }
  // A popup at 0.25 puts the host at 0.75. Without affect_host_panel the host keeps its alpha, but
  // the lines below still apply.
  if (affect_host_panel) host->SetAlpha(1.0f - popup_alpha);
  host->gameObject().SetActive(host->alpha() != 0.0f);
  MenuScreen* screen = menuScreen_to_disable.get();
  if (!screen || !screen->button_back_available) return;
  // The button goes as soon as the host is partly faded and returns only when the fade has ended
  // with the host fully opaque.
  if (!reached && host->alpha() != 1.0f) SetShown(screen->button_back, false);
  if (reached && host->alpha() == 1.0f) SetShown(screen->button_back, true);
}

void Fx_PanelAlpha::Finish() {
  if (MenuManager* manager = menuShared.get()) manager->animation_in_progress = false;
  animation = false;
  if (alpha_trg == 0.0f) gameObject().SetActive(false);
}
