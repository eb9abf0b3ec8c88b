#pragma once
// One screen of the menu graph: its panel object, its button set and the fade of
// the shared background that covers a screen change. Closing fades the
// background in and, once it is opaque, hands the closed screen to the graph's
// transition table; opening fades it out again.
#include "menus/menu_name.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class MenuManager;

class MenuScreen : public platform::Component {
 public:
  void Update() override;

  // Shows the screen with its button set and starts the fade of the background to 0.
  void OpenMenu();
  // Starts the fade of the background to 1; the graph decides at its end.
  void CloseMenu();
  // The background is fading for this screen (opening or closing).
  bool InTransition() const { return animate_fadesprite; }

  MenuName menu_id = MenuName::NONE;
  platform::WeakRef<MenuManager> menuManager;
  platform::WeakRef<platform::GameObject> panel;  // held, not used
  // Shows ok/cancel instead of back/forward.
  bool use_ok_cancell = false;
  bool button_back_available = true;
  bool button_forward_available = true;
  platform::WeakRef<platform::GameObject> button_ok;
  platform::WeakRef<platform::GameObject> button_ok_center;
  platform::WeakRef<platform::GameObject> button_cancell;
  platform::WeakRef<platform::GameObject> button_back;
  platform::WeakRef<platform::GameObject> button_forward;
  // Speed of the background fade, alpha units per second.
  float alpha_dump = 15.0f;
  float alpha_trg = 0.0f;
  bool animate_fadesprite = false;

 private:
  void ApplyButtonSet();
};

// Shows or hides an optional object.
inline void SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}
