/*
 * Writes the label in Start unless it already shows the text; the component goes even when there
 * is no label.
 */
#include "menus/fill_text.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_label.h"

void FillText::Start() {
  if (auto* label = gameObject().GetComponent<platform::UILabel>(); label && label->text() != text) {
    label->SetText(text);
  }
  platform::Destroy(*this);
}
