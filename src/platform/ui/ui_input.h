#pragma once
// A one-line text field. A press selects it (and any other input loses the
// selection); while selected, typed text is added at the end, Backspace removes
// the last code point and Return submits. The value holds at most
// characterLimit code points (0: no limit); control characters are never added.
// Submitting fires onSubmit; the handlers decide what happens to the value.
#include <string>
#include <string_view>

#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_interactive.h"

namespace platform {

class UILabel;

class UIInput : public UIInteractive {
 public:
  UIEvent onSubmit;
  UIEvent onChange;
  void AddOnSubmit(UIEvent::Handler handler) { onSubmit.Add(std::move(handler)); }
  void AddOnChange(UIEvent::Handler handler) { onChange.Add(std::move(handler)); }
  // The input whose handlers are running, or null.
  static UIInput* current();
  // The input that has the selection on this device, or null.
  static UIInput* selection();

  const std::string& value() const { return value_; }
  // Cut to the limit, control characters removed; fires onChange on a change.
  void SetValue(std::string_view value);

  int characterLimit() const { return character_limit_; }
  // Cuts the value when it is longer.
  void SetCharacterLimit(int limit);

  // The label that shows the value (or the default text while empty), or null.
  UILabel* label() const;
  void SetLabel(UILabel* label);
  const std::string& defaultText() const { return default_text_; }
  void SetDefaultText(std::string text);

  bool isSelected() const;
  void SetSelected(bool selected);

  // What typing does while selected.
  void Type(std::string_view utf8);
  void Backspace();
  void Submit();

  void OnPress(bool pressed, Vector2 point) override;
  void OnDisable() override;

 private:
  void ShowValue();

  std::string value_;
  int character_limit_ = 0;
  WeakRef<UILabel> label_;
  std::string default_text_;
};

}  // namespace platform
