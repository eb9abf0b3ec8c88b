#include "platform/ui/ui_text_list.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll_bar.h"

namespace platform {

UILabel* UITextList::textLabel() const { return label_.get(); }
UIScrollBar* UITextList::scrollBar() const { return scroll_bar_.get(); }

void UITextList::SetTextLabel(UILabel* label) {
  label_ = label;
  Show();
}

void UITextList::SetScrollBar(UIScrollBar* bar) {
  scroll_bar_ = bar;
  if (!bar) return;
  WeakRef<UITextList> self(this);
  WeakRef<UIScrollBar> source(bar);
  bar->AddOnChange([self, source] {
    UITextList* list = self.get();
    // The bar may since have been replaced; only the list's own bar scrolls it.
    if (!list || list->syncing_bar_ || list->scrollBar() != source.get()) return;
    const float from_newest = 1.0f - source->value();
    list->SetScrollOffset(static_cast<int>(std::lround(from_newest * static_cast<float>(list->MaxOffset()))));
  });
  Show();
}

void UITextList::SetParagraphHistory(int lines) {
  history_ = std::max(1, lines);
  while (static_cast<int>(lines_.size()) > history_) lines_.pop_front();
  Show();
}

void UITextList::Add(std::string line) {
  // Each line of a multi-line text is a line of the list, so the cap counts what is shown.
  size_t start = 0;
  while (true) {
    const size_t end = line.find('\n', start);
    lines_.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  while (static_cast<int>(lines_.size()) > history_) lines_.pop_front();
  Show();
}

void UITextList::Clear() {
  lines_.clear();
  scroll_offset_ = 0;
  Show();
}

int UITextList::visibleLineCount() const {
  const UILabel* label = textLabel();
  if (!label) return std::max(1, static_cast<int>(lines_.size()));
  // Lines are never printed below the least readable size.
  const float line_height =
      static_cast<float>(std::max(label->fontSize(), label->LeastFontSize())) * kLineHeightPerFontSize;
  return std::max(1, static_cast<int>(static_cast<float>(label->height()) / line_height));
}

int UITextList::MaxOffset() const {
  return std::max(0, static_cast<int>(lines_.size()) - visibleLineCount());
}

void UITextList::SetScrollOffset(int lines) {
  scroll_offset_ = std::clamp(lines, 0, MaxOffset());
  Show();
}

std::string UITextList::VisibleText() const {
  const int count = static_cast<int>(lines_.size());
  const int last = count - std::clamp(scroll_offset_, 0, MaxOffset());
  const int first = std::max(0, last - visibleLineCount());
  std::string text;
  for (int i = first; i < last; ++i) {
    if (i > first) text += '\n';
    text += lines_[static_cast<size_t>(i)];
  }
  return text;
}

void UITextList::Show() {
  scroll_offset_ = std::clamp(scroll_offset_, 0, MaxOffset());
  if (UILabel* label = textLabel()) label->SetText(VisibleText());
  if (UIScrollBar* bar = scrollBar()) {
    syncing_bar_ = true;
    const int max_offset = MaxOffset();
    const int visible = visibleLineCount();
    const int count = static_cast<int>(lines_.size());
    bar->SetBarSize(count > visible ? static_cast<float>(visible) / static_cast<float>(count) : 1.0f);
    bar->SetValue(max_offset > 0 ? 1.0f - static_cast<float>(scroll_offset_) / static_cast<float>(max_offset)
                                 : 1.0f);
    syncing_bar_ = false;
  }
}

}  // namespace platform
