#pragma once
// A scrolling list of text lines (a chat box) shown in a label: it keeps at most
// paragraphHistory lines, dropping the oldest, and shows as many of the newest as
// fit the label's height, or older ones when scrolled back.
#include <deque>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {

class UILabel;
class UIScrollBar;

class UITextList : public Component {
 public:
  static constexpr int kDefaultHistory = 100;

  UILabel* textLabel() const;
  void SetTextLabel(UILabel* label);
  UIScrollBar* scrollBar() const;
  // The bar follows the scroll position, and dragging it scrolls the list.
  void SetScrollBar(UIScrollBar* bar);

  int paragraphHistory() const { return history_; }
  // At least 1; older lines beyond it are dropped now.
  void SetParagraphHistory(int lines);

  void Add(std::string line);
  void Clear();
  const std::deque<std::string>& paragraphs() const { return lines_; }

  // How many lines the label shows: its height over the line height, at least 1.
  int visibleLineCount() const;
  // Lines scrolled back from the newest (0: the newest line is shown last).
  int scrollOffset() const { return scroll_offset_; }
  void SetScrollOffset(int lines);
  void Scroll(int lines) { SetScrollOffset(scroll_offset_ + lines); }
  // The lines shown, oldest first, joined by "\n".
  std::string VisibleText() const;

 private:
  int MaxOffset() const;
  void Show();

  WeakRef<UILabel> label_;
  WeakRef<UIScrollBar> scroll_bar_;
  int history_ = kDefaultHistory;
  std::deque<std::string> lines_;
  int scroll_offset_ = 0;
  bool syncing_bar_ = false;
};

}  // namespace platform
