#pragma once
// A choice of one text from a list set at run time. A click opens the list below
// the press area; a press on an item chooses it and closes the list; a press
// anywhere else closes it and is taken. Setting the value from code fires
// onChange when it changes, like a choice does.
#include <string>
#include <vector>

#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_event.h"
#include "platform/ui/ui_interactive.h"

namespace platform {

class UILabel;

class UIPopupList : public UIInteractive {
 public:
  UIEvent onChange;
  void AddOnChange(UIEvent::Handler handler) { onChange.Add(std::move(handler)); }
  // The popup list whose onChange handlers are running, or null.
  static UIPopupList* current();

  const std::vector<std::string>& items() const { return items_; }
  void SetItems(std::vector<std::string> items) { items_ = std::move(items); }
  void AddItem(std::string item) { items_.push_back(std::move(item)); }
  void ClearItems() { items_.clear(); }

  const std::string& value() const { return value_; }
  void SetValue(std::string value);
  // The index of the value among the items, or -1.
  int selectedIndex() const;

  // The label that shows the value, or null.
  UILabel* textLabel() const;
  void SetTextLabel(UILabel* label);

  bool isOpen() const { return open_; }
  void Open();
  void Close();
  // The rectangle of item i while open, in interface units (rows of the press
  // area's height below it).
  UIRect ItemRect(int index) const;
  // The item under a point while open, or -1.
  int ItemAt(Vector2 point) const;
  // Chooses item i as a press on it does, and closes the list.
  void Choose(int index);

  void OnClick() override;
  void OnDisable() override;

 private:
  std::vector<std::string> items_;
  std::string value_;
  WeakRef<UILabel> text_label_;
  bool open_ = false;
};

}  // namespace platform
