#pragma once
// The widget kit's class-wide state on one device: live roots and toggles, the
// registered atlases, the components whose handlers are running, the selected
// input and open popup list, and what the press routing holds of this frame.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_interactive.h"
#include "platform/ui/ui_label.h"

namespace platform {

class UIButton;
class UIButtonMessage;
class UIInput;
class UIPopupList;
class UIRoot;
class UISlider;
class UIToggle;

struct UIState {
  // A press in progress: the object it went to (every component there that
  // takes presses gets it) and whether the interface took it.
  struct Press {
    WeakRef<GameObject> target;
    bool taken = false;
  };

  std::vector<UIRoot*> roots;
  std::vector<UIToggle*> toggles;
  std::map<std::string, std::unique_ptr<UIAtlas>, std::less<>> atlases;
  UILabel::MeasureHook measure_hook;

  UIButton* current_button = nullptr;
  UIButtonMessage* current_button_message = nullptr;
  UIToggle* current_toggle = nullptr;
  UISlider* current_slider = nullptr;
  UIPopupList* current_popup = nullptr;
  UIInput* current_input = nullptr;

  WeakRef<UIInput> selected_input;
  WeakRef<UIPopupList> open_popup;

  bool router_installed = false;
  std::map<int, Press> touches;               // by finger id
  std::optional<Press> mouse_presses[3];      // by mouse button
  WeakRef<GameObject> hovered;
  Vector2 last_mouse;
  bool mouse_moved = false;  // hover counts only once the pointer has been placed
  bool pointer_over_ui = false;
};

UIState& UI();

}  // namespace platform
