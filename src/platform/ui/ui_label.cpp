#include "platform/ui/ui_label.h"

#include <algorithm>
#include <string_view>

#include "platform/core/utf8.h"
#include "platform/ui/ui_state.h"

namespace platform {

void UILabel::SetMeasureHook(MeasureHook hook) { UI().measure_hook = std::move(hook); }

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runs_dirty_ = true;
}

std::string UILabel::StrippedText() const {
  return support_encoding_ ? StripColorMarkup(text_) : text_;
}

const std::vector<MarkupRun>& UILabel::ProcessedRuns() const {
  if (runs_dirty_) {
    if (support_encoding_) {
      runs_ = ParseColorMarkup(text_);
    } else {
      runs_.clear();
      if (!text_.empty()) runs_.push_back({text_, std::nullopt});
    }
    runs_dirty_ = false;
  }
  return runs_;
}

void UILabel::SetSupportEncoding(bool on) {
  if (on == support_encoding_) return;
  support_encoding_ = on;
  runs_dirty_ = true;
}

void UILabel::SetFontSize(int size) { font_size_ = std::max(1, size); }

void UILabel::SetEffectColor(Color color) {
  effect_color_ = color;
  if (effect_style_ == UILabelEffect::None) effect_style_ = UILabelEffect::Outline;
}

Vector2 UILabel::PrintedSize() const {
  const auto& hook = UI().measure_hook;
  return hook ? hook(*this) : EstimatedSize();
}

Vector2 UILabel::EstimatedSize() const {
  const std::string plain = StrippedText();
  if (plain.empty()) return {0.0f, 0.0f};
  size_t widest = 0;
  size_t lines = 0;
  std::string_view rest = plain;
  while (true) {
    const size_t end = rest.find('\n');
    widest = std::max(widest, Utf8Length(rest.substr(0, end)));
    ++lines;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  const float size = static_cast<float>(font_size_);
  return {static_cast<float>(widest) * kAdvancePerFontSize * size,
          static_cast<float>(lines) * kLineHeightPerFontSize * size};
}

}  // namespace platform
