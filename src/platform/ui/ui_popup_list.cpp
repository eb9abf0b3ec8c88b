/*
 * Keeps a chosen text, its label and the open state of a list in step. Choosing a row goes through
 * SetValue, so a choice and a change from code reach the label and the handlers by the same path.
 * The shared UI state remembers one open list, and opening another closes it first.
 */
#include "platform/ui/ui_popup_list.h"

#include <algorithm>

#include "platform/ui/ui_label.h"
#include "platform/ui/ui_state.h"

namespace platform {

UIPopupList* UIPopupList::current() { return UI().current_popup; }

UILabel* UIPopupList::textLabel() const { return text_label_.get(); }

void UIPopupList::SetTextLabel(UILabel* label) {
  text_label_ = label;
  if (label) label->SetText(value_);
}

void UIPopupList::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  if (UILabel* label = textLabel()) label->SetText(value_);
  UICurrentScope scope(UI().current_popup, this);
  onChange.Fire("popup list change");
}

int UIPopupList::selectedIndex() const {
  auto it = std::find(items_.begin(), items_.end(), value_);
  // With duplicate items the first match is the one reported.
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void UIPopupList::Open() {
  if (items_.empty() || !CanTakePress()) return;
  UIState& ui = UI();
  if (UIPopupList* other = ui.open_popup.get(); other && other != this) other->Close();
  open_ = true;
  ui.open_popup = this;
}

void UIPopupList::Close() {
  if (!open_) return;
  open_ = false;
  UIState& ui = UI();
  if (ui.open_popup.get() == this) ui.open_popup.Reset();
}

UIRect UIPopupList::ItemRect(int index) const {
  const UIRect area = PressRect();
  const float row = area.height();
  // Rows stack downwards: a press area from y 100 to 140 puts item 0 at 60 to 100 and item 1 at 20
  // to 60.
  const float top = area.yMin - static_cast<float>(index) * row;
  return {area.xMin, top - row, area.xMax, top};
}

int UIPopupList::ItemAt(Vector2 point) const {
  if (!open_) return -1;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (ItemRect(i).Contains(point)) return i;
  }
  return -1;
}

void UIPopupList::Choose(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  // Closing first lets the change handlers find the list shut, and it closes even when the value
  // stays the same.
  Close();
  SetValue(items_[static_cast<size_t>(index)]);
}

void UIPopupList::OnClick() {
  if (open_) {
    Close();
  } else {
    Open();
  }
}

void UIPopupList::OnDisable() { Close(); }

}  // namespace platform
