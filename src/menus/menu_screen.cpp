/*
 * Opening and closing a screen set a target alpha and a flag; Update then moves the manager's
 * background towards that target frame by frame. Reaching 1 passes the closed screen to the
 * manager and deactivates this object, while reaching 0 records this screen as the open one and
 * clears the input block.
 */
#include "menus/menu_screen.h"

#include "menus/menu_manager.h"
#include "platform/core/mathf.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_widget.h"

void MenuScreen::OpenMenu() {
  ApplyButtonSet();
  alpha_trg = 0.0f;
  animate_fadesprite = true;
  gameObject().SetActive(true);
}

void MenuScreen::CloseMenu() {
  alpha_trg = 1.0f;
  animate_fadesprite = true;
  if (MenuManager* manager = menuManager.get()) {
    if (platform::UIWidget* background = manager->fade_bg.get()) {
      background->SetAlpha(0.0f);
      background->gameObject().SetActive(true);
    }
  }
}

void MenuScreen::Update() {
  if (!animate_fadesprite) return;
  MenuManager* manager = menuManager.get();
  platform::UIWidget* background = manager ? manager->fade_bg.get() : nullptr;
  float alpha = alpha_trg;
  if (background) {
    alpha = platform::Mathf::MoveTowards(background->alpha(), alpha_trg, alpha_dump * platform::Time::deltaTime());
    background->SetAlpha(alpha);
  }
  // Exact comparison works because MoveTowards lands on the target itself once the step covers the
  // rest: at speed 15 and 0.02 s frames, alpha goes 0, 0.3, 0.6, 0.9, 1. Without a background,
  // alpha already equals the target and the change ends on the first Update.
  if (alpha != alpha_trg) return;
  animate_fadesprite = false;
  if (alpha_trg == 1.0f) {
    if (manager) manager->OnMenuClosed(menu_id);
    gameObject().SetActive(false);
    return;
  }
  if (manager) {
    manager->current_menu_opened = menu_id;
    manager->terminate_user_input = false;
  }
  if (background) background->gameObject().SetActive(false);
}

void MenuScreen::ApplyButtonSet() {
  if (!use_ok_cancell) {
    SetShown(button_back, button_back_available);
    SetShown(button_forward, button_forward_available);
    SetShown(button_cancell, false);
    SetShown(button_ok, false);
    SetShown(button_ok_center, false);
    return;
  }
  for (const auto* button : {&button_ok, &button_ok_center, &button_cancell, &button_back, &button_forward}) {
    SetShown(*button, false);
  }
  if (button_back_available) {
    SetShown(button_cancell, true);
    SetShown(button_ok, button_forward_available);
  } else {
    // With no way back, one ok button stands alone, whatever button_forward_available says.
    SetShown(button_ok_center, true);
  }
}
