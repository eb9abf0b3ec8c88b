#include "platform/ui/ui_test_access.h"

#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_interactive.h"
#include "platform/ui/ui_press_router.h"
#include "platform/ui/ui_root.h"

namespace platform::ui {
namespace {

// Why a component on screen takes no press.
std::string Refusal(const UIInteractive& c) {
  if (!c.isActiveAndEnabled()) return "its component is disabled";
  if (!c.pressAreaEnabled()) return "its press area is off";
  if (const UIWidget* w = c.widget(); w && !w->IsVisible()) return "it is hidden";
  if (!c.gameObject().GetComponentInParent<UIRoot>()) return "it is not under an interface root";
  return "it is disabled";
}

}  // namespace

bool ClickPath(std::string_view path, std::string* why) {
  auto fail = [&](const std::string& reason) {
    Log::Error("click on " + std::string(path) + " refused: " + reason);
    if (why) *why = reason;
    return false;
  };
  GameObject* object = GameObject::Find(path);
  if (!object) return fail("no active object has this path");
  const auto components = object->GetComponents<UIInteractive>();
  if (components.empty()) return fail("nothing on it takes presses");
  for (UIInteractive* c : components) {
    if (!c->CanTakePress()) continue;
    UIPressRouter::DeliverClick(*c);
    return true;
  }
  return fail(Refusal(*components.front()));
}

Vector2 WidgetScreenCenter(std::string_view path) {
  const Vector2 none{-1.0f, -1.0f};
  GameObject* object = GameObject::Find(path);
  if (!object) return none;
  const UIRoot* root = object->GetComponentInParent<UIRoot>();
  if (!root) return none;
  if (const UIInteractive* c = object->GetComponent<UIInteractive>()) return root->UIToScreen(c->PressRect().center());
  if (const UIWidget* w = object->GetComponent<UIWidget>()) return root->UIToScreen(w->WorldRect().center());
  return none;
}

}  // namespace platform::ui
