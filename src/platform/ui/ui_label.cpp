/*
 * Derives a label's coloured runs and its fit to the box from the text on demand. Both results are
 * cached behind const methods: changing the text or the markup setting marks the runs stale and
 * drops the fit, and the next read rebuilds them. Changes of font size, box, scale or the presence
 * of an effect need no notice, because Fitted compares them with its key at each call.
 */
#include "platform/ui/ui_label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_root.h"
#include "platform/ui/ui_state.h"

namespace platform {

void UILabel::SetMeasureHook(MeasureHook hook) { UI().measure_hook = std::move(hook); }

void UILabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runs_dirty_ = true;
  // The key holds nothing of the text, so without this Fitted would go on returning the fit of the
  // old one.
  fit_key_.reset();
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
  fit_key_.reset();
}

void UILabel::SetFontSize(int size) { font_size_ = std::max(1, size); }

void UILabel::SetEffectColor(Color color) {
  effect_color_ = color;
  if (effect_style_ == UILabelEffect::None) effect_style_ = UILabelEffect::Outline;
}

Vector2 UILabel::PrintedSize() const {
  const auto& hook = UI().measure_hook;
  return hook ? hook(ProcessedRuns(), font_size_) : EstimatedSize();
}

// At 2 units per pixel the 14 pixels need size 28; at 2/3 they come to 9.33, raised to 10.
int UILabel::LeastFontSize() const {
  const UIRoot* on = root();
  const float units_per_pixel = on ? on->pixelSizeAdjustment() : 1.0f;
  // A hair below whole units, so a size that lands exactly on a unit is not raised by one.
  return static_cast<int>(std::ceil(kLeastPixelSize * units_per_pixel - 1e-3f));
}

const UILabelFit& UILabel::Fitted() const {
  const UIRect rect = WorldRect();
  // A label of zero height gives no ratio, so its scale counts as 1.
  const float scale = height() > 0 ? rect.height() / static_cast<float>(height()) : 1.0f;
  const auto& hook = UI().measure_hook;
  const bool outlined = effect_style_ != UILabelEffect::None;
  const FitKey key{font_size_, LeastFontSize(), rect.width(), rect.height(), scale, static_cast<bool>(hook), outlined};
  if (fit_key_ && *fit_key_ == key) return fit_;
  const int world_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(font_size_) * scale)));
  const UIRoot* on = root();
  const float units_per_pixel = std::max(on ? on->pixelSizeAdjustment() : 1.0f, 1e-4f);
  // Fonts are measured at the pixel size the text is drawn at, with its outline,
  // and the result taken back to interface units.
  const UITextMeasure measure = [&hook, units_per_pixel, outlined](const std::vector<MarkupRun>& runs, int size) {
    if (!hook) return EstimateTextSize(runs, size);
    const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) / units_per_pixel)));
    // For 14 pixels the integer division gives 0, raised to 1, so two sides add 2 pixels: a print
    // of 100 by 17 becomes 102 by 19, or 204 by 38 at 2 units per pixel.
    const float outline = outlined ? 2.0f * static_cast<float>(std::max(1, pixels / 16)) : 0.0f;
    const Vector2 printed = hook(runs, pixels);
    if (printed.x <= 0.0f) return Vector2{0.0f, 0.0f};
    return Vector2{printed.x + outline, printed.y + outline} * units_per_pixel;
  };
  fit_ = FitText(ProcessedRuns(), world_size, key.least, {rect.width(), rect.height()}, measure);
  fit_key_ = key;
  return fit_;
}

Vector2 UILabel::EstimatedSize() const { return EstimateTextSize(ProcessedRuns(), font_size_); }

}  // namespace platform
