#pragma once
// A widget that shows text: UTF-8 with colour markup ("[rrggbb]" opens a
// coloured run, "[-]" closes it), in a font by name and size, a colour (runs
// without markup colour take it), an alignment and an outline colour. Lines are
// separated by "\n".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/color_markup.h"
#include "platform/ui/ui_widget.h"

namespace platform {

enum class UIAlignment { Left, Center, Right };
enum class UILabelEffect { None, Outline, Shadow };

class UILabel : public UIWidget {
 public:
  // A label measures about 0.55 x font size per code point and 1.2 x font size
  // per line when nothing better is set (headless has no fonts).
  static constexpr float kAdvancePerFontSize = 0.55f;
  static constexpr float kLineHeightPerFontSize = 1.2f;
  // The desktop's font measurement: the printed size of a label in interface units.
  using MeasureHook = std::function<Vector2(const UILabel&)>;
  static void SetMeasureHook(MeasureHook hook);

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

  // The size the text takes when printed, in interface units (measure hook, or
  // the estimate above).
  Vector2 PrintedSize() const;
  // The estimate alone: widest line and number of lines by font size.
  Vector2 EstimatedSize() const;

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
};

}  // namespace platform
