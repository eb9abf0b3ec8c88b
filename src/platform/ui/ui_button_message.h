#pragma once
// Sends a named message to a target object when its own object is clicked: rows
// and flag buttons made from a template tell the screen that holds them which of
// them was pressed. The receiver finds the sender as UIButtonMessage::current()
// while the message runs. Without a target the message goes to its own object.
#include <string>

#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_interactive.h"

namespace platform {

class UIButtonMessage : public UIInteractive {
 public:
  // The button message whose message is being sent, or null.
  static UIButtonMessage* current();

  GameObject* target() const { return target_.get(); }
  void SetTarget(GameObject* target) { target_ = target; }
  const std::string& functionName() const { return function_name_; }
  void SetFunctionName(std::string name) { function_name_ = std::move(name); }

  void OnClick() override;

 private:
  WeakRef<GameObject> target_;
  std::string function_name_;
};

}  // namespace platform
