#pragma once
// A widget that shows text: UTF-8 with colour markup ("[rrggbb]" opens a
// coloured run, "[-]" closes it), in a font by name and size, a colour (runs
// without markup colour take it), an alignment and an outline colour. Lines are
// separated by "\n". Every label prints its text fitted to its box (see
// ui_label_fit.h), never smaller than a readable least size on the screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color_markup.h"
#include "platform/ui/ui_label_fit.h"
#include "platform/ui/ui_widget.h"

namespace platform {

enum class UIAlignment { Left, Center, Right };
enum class UILabelEffect { None, Outline, Shadow };

class UILabel : public UIWidget {
 public:
  // The desktop's font measurement of runs at a size in interface units; without
  // one (headless has no fonts) the estimate of EstimateTextSize.
  using MeasureHook = UITextMeasure;
  static void SetMeasureHook(MeasureHook hook);
  // The least height of printed text, in screen pixels.
  static constexpr float kLeastPixelSize = 14.0f;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The text with its markup removed.
  std::string StrippedText() const;
  // The text split into coloured runs for drawing (markup tags removed); a run
  // without a colour of its own takes the label's colour. Plain text when markup
  // is off.
  const std::vector<MarkupRun>& ProcessedRuns() const;
  bool supportEncoding() const { return support_encoding_; }
  void SetSupportEncoding(bool on);

  const std::string& font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }
  int fontSize() const { return font_size_; }
  void SetFontSize(int size);

  UIAlignment alignment() const { return alignment_; }
  void SetAlignment(UIAlignment alignment) { alignment_ = alignment; }
  UILabelEffect effectStyle() const { return effect_style_; }
  void SetEffectStyle(UILabelEffect style) { effect_style_ = style; }
  Color effectColor() const { return effect_color_; }
  // Setting an outline colour turns the outline on when no effect was chosen.
  void SetEffectColor(Color color);

  // The size the whole text takes at the label's font size, in interface units
  // (measure hook, or the estimate).
  Vector2 PrintedSize() const;
  // The estimate alone: widest line and number of lines by font size.
  Vector2 EstimatedSize() const;
  // The least font size, in the root's interface units, that prints
  // kLeastPixelSize pixels high on the current screen.
  int LeastFontSize() const;
  // What the label prints: the font size in the root's units (the scale of the
  // objects above it included) and the runs, fitted to its box on the screen.
  const UILabelFit& Fitted() const;

 private:
  std::string text_;
  mutable std::vector<MarkupRun> runs_;
  mutable bool runs_dirty_ = true;
  bool support_encoding_ = true;
  std::string font_;
  int font_size_ = 24;
  UIAlignment alignment_ = UIAlignment::Center;
  UILabelEffect effect_style_ = UILabelEffect::None;
  Color effect_color_ = Color::Black();
  // The last fit and what it was made from besides the runs; a new text or
  // markup setting drops it, as it marks the runs dirty.
  struct FitKey {
    int font_size = 0, least = 0;
    float box_w = 0.0f, box_h = 0.0f, scale = 0.0f;
    bool measured = false, outlined = false;
    bool operator==(const FitKey&) const = default;
  };
  mutable std::optional<FitKey> fit_key_;
  mutable UILabelFit fit_;
};

}  // namespace platform
