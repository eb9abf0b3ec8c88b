/*
 * Sends the message only when a function name is set, and falls back to its own object when the
 * target reference is null.
 */
#include "platform/ui/ui_button_message.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_state.h"

namespace platform {

UIButtonMessage* UIButtonMessage::current() { return UI().current_button_message; }

void UIButtonMessage::OnClick() {
  if (function_name_.empty()) return;
  GameObject* receiver = target_.get();
  if (!receiver) receiver = &gameObject();
  UICurrentScope scope(UI().current_button_message, this);
  receiver->SendMessage(function_name_);
}

}  // namespace platform
