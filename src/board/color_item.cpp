#include "board/color_item.h"

#include "board/color_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_button.h"

void ColorItem::Start() {
  if (platform::GameObject* system = platform::GameObject::FindWithTag("_System")) {
    if (ColorManager* theme = system->GetComponent<ColorManager>()) theme->ColoriseItem(*this);
  }
  // A button of the element itself greys out by its own colour.
  if (platform::UIButton* button = gameObject().GetComponent<platform::UIButton>()) {
    const platform::Color normal = button->defaultColor();
    button->disabledColor = {normal.r, normal.g, normal.b, ColorManager::kDisabledAlpha};
  }
}
