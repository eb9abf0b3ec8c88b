/*
 * Holds a field's text and keeps its label in step with the value and the selection. Typing,
 * Backspace and a changed limit all go through SetValue, which cleans, cuts, compares, stores,
 * shows and then fires onChange. The selection is one shared slot in UI(), so selecting a field
 * takes it from the previous one.
 */
#include "platform/ui/ui_input.h"

#include <algorithm>

#include "platform/core/utf8.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_state.h"

namespace platform {
namespace {

// The sequence length announced by a UTF-8 lead byte: 0xC3 & 0xE0 is 0xC0, so 2. Bytes that cannot
// lead give 1 and are then rejected by Printable.
size_t LeadLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

// The text with control characters and bytes that are not UTF-8 left out: a
// field shows and sends only what can be printed.
std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A sequence cut off by the end of the text is clamped to the bytes left, and then fails the
    // validity check.
    const size_t n = std::min(LeadLength(lead), text.size() - i);
    const std::string_view piece = text.substr(i, n);
    if (!Utf8IsValid(piece) || (n == 1 && (lead < 0x20 || lead == 0x7F))) {
      // Only one byte is skipped, so a good character after a broken lead survives: the bytes C3
      // 41 lose C3 and keep "A".
      ++i;
      continue;
    }
    out.append(piece);
    i += n;
  }
  return out;
}

}  // namespace

UIInput* UIInput::current() { return UI().current_input; }
UIInput* UIInput::selection() { return UI().selected_input.get(); }

UILabel* UIInput::label() const { return label_.get(); }

void UIInput::SetValue(std::string_view value) {
  std::string cleaned = Printable(value);
  if (character_limit_ > 0) cleaned = Utf8Cut(cleaned, static_cast<size_t>(character_limit_));
  // The comparison follows the cut: with a limit of 3, typing "d" after "abc" gives "abc" again
  // and fires nothing.
  if (cleaned == value_) return;
  value_ = std::move(cleaned);
  ShowValue();
  UICurrentScope scope(UI().current_input, this);
  onChange.Fire("input change");
}

void UIInput::SetCharacterLimit(int limit) {
  character_limit_ = std::max(0, limit);
  SetValue(value_);
}

void UIInput::SetLabel(UILabel* label) {
  label_ = label;
  ShowValue();
}

void UIInput::SetDefaultText(std::string text) {
  default_text_ = std::move(text);
  ShowValue();
}

bool UIInput::isSelected() const { return UI().selected_input.get() == this; }

void UIInput::SetSelected(bool selected) {
  UIState& ui = UI();
  if (selected) {
    UIInput* previous = ui.selected_input.get();
    ui.selected_input = this;
    // The slot must already have changed here, because ShowValue asks isSelected() to decide
    // whether an empty field shows its default text.
    if (previous && previous != this) previous->ShowValue();
  } else if (isSelected()) {
    ui.selected_input.Reset();
  }
  ShowValue();
}

void UIInput::Type(std::string_view utf8) {
  if (utf8.empty()) return;
  SetValue(value_ + std::string(utf8));
}

void UIInput::Backspace() {
  const size_t length = Utf8Length(value_);
  // Cuts by code points, not bytes, so a multi-byte character goes as a whole.
  if (length > 0) SetValue(Utf8Cut(value_, length - 1));
}

void UIInput::Submit() {
  UICurrentScope scope(UI().current_input, this);
  onSubmit.Fire("input submit");
}

void UIInput::OnPress(bool pressed, Vector2 point) {
  UIInteractive::OnPress(pressed, point);
  if (pressed) SetSelected(true);
}

void UIInput::OnDisable() { SetSelected(false); }

void UIInput::ShowValue() {
  UILabel* shown = label();
  if (!shown) return;
  // A selected empty field shows nothing, leaving room for typing.
  shown->SetText(value_.empty() && !isSelected() ? default_text_ : value_);
}

}  // namespace platform
