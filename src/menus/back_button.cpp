#include "menus/back_button.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/input.h"
#include "platform/ui/ui_interactive.h"

void BackButton::Update() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
  // As a press of the button would: a hidden or disabled button does not react.
  for (platform::UIInteractive* button : gameObject().GetComponents<platform::UIInteractive>()) {
    if (button->CanTakePress()) button->OnClick();
  }
}
