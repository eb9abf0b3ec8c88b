#include "menus/back_button.h"

#include <tuple>

#include "platform/runtime/game_object.h"
#include "platform/runtime/input.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_interactive.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_widget.h"

namespace {

// Panel depth first, then rank: what a player sees on top answers the key.
std::tuple<int, int> Height(const BackButton& b) {
  const platform::UIWidget* widget = b.gameObject().GetComponent<platform::UIWidget>();
  const platform::UIPanel* panel = widget ? widget->panel() : nullptr;
  return {panel ? panel->depth() : 0, b.rank};
}

}  // namespace

BackButton* BackButton::Current() {
  BackButton* best = nullptr;
  for (BackButton* candidate : platform::FindObjectsOfType<BackButton>()) {
    if (!candidate->enabled() || !candidate->Shown()) continue;
    if (best == nullptr || Height(*candidate) > Height(*best)) best = candidate;
  }
  return best;
}

void BackButton::Update() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
  // The first back button to see the press answers for all of them.
  BackButton* target = Current();
  if (target == nullptr) return;
  platform::Input::UseKeyDown(platform::KeyCode::Escape);
  target->Click();
}

// As a press of the button would: a hidden or disabled button does not react.
bool BackButton::Shown() const {
  for (const platform::UIInteractive* button : gameObject().GetComponents<platform::UIInteractive>()) {
    if (button->CanTakePress()) return true;
  }
  return false;
}

void BackButton::Click() {
  for (platform::UIInteractive* button : gameObject().GetComponents<platform::UIInteractive>()) {
    if (button->CanTakePress()) button->OnClick();
  }
}
