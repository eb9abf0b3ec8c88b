/*
 * Measures the label at falling font sizes and remembers the text it fitted, so an unchanged text
 * costs one comparison a frame.
 */
#include "menus/fit_label_width.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_label.h"

void FitLabelWidth::Update() {
  platform::UILabel* label = gameObject().GetComponent<platform::UILabel>();
  // Only a new text starts a new fit; a changed width alone does not.
  if (label == nullptr || (fitted_ && label->text() == fitted_text_)) return;
  const float width = static_cast<float>(label->width());
  label->SetFontSize(full_font_size);
  // From 24 down to 14 this takes at most ten steps; at the least size a text may still be too
  // wide.
  while (label->fontSize() > least_font_size && label->PrintedSize().x > width) {
    label->SetFontSize(label->fontSize() - 1);
  }
  fitted_text_ = label->text();
  fitted_ = true;
}
