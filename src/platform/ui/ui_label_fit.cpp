/*
 * Fits runs of text into a box by trying whole font sizes downwards and, if the least one is still
 * too wide, by cutting the lines that overflow. Cutting works on lines, so the runs are split at
 * line breaks first and joined again afterwards. Sizes come from the measure the caller passes in,
 * and EstimateTextSize can stand in where there are no fonts.
 */
#include "platform/ui/ui_label_fit.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/utf8.h"

namespace platform {
namespace {

constexpr float kAdvancePerFontSize = 0.55f;
constexpr float kWideAdvancePerFontSize = 1.0f;

using Line = std::vector<MarkupRun>;

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6);
}

float EstimatedWidth(std::string_view text) {
  float width = 0.0f;
  // A byte that starts no valid sequence counts as one narrow character.
  for (size_t i = 0; i < text.size();) {
    const auto decoded = Utf8DecodeAt(text, i);
    width += decoded && IsWide(decoded->code_point) ? kWideAdvancePerFontSize : kAdvancePerFontSize;
    // Stepping one byte past an invalid one keeps the loop moving to its end.
    i += decoded ? decoded->length : 1;
  }
  return width;
}

// The runs split at line breaks.
std::vector<Line> SplitLines(const std::vector<MarkupRun>& runs) {
  // Starting with one line means the result is never empty. Empty parts are dropped but their line
  // stays, so "a\n\nb" gives three lines, the middle one without runs.
  std::vector<Line> lines(1);
  for (const MarkupRun& run : runs) {
    size_t start = 0;
    while (true) {
      const size_t end = run.text.find('\n', start);
      std::string part = run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (!part.empty()) lines.back().push_back({std::move(part), run.color});
      if (end == std::string::npos) break;
      lines.emplace_back();
      start = end + 1;
    }
  }
  return lines;
}

std::vector<MarkupRun> JoinLines(const std::vector<Line>& lines) {
  std::vector<MarkupRun> runs;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) runs.push_back({"\n", std::nullopt});
    runs.insert(runs.end(), lines[i].begin(), lines[i].end());
  }
  return runs;
}

size_t LineLength(const Line& line) {
  size_t n = 0;
  for (const MarkupRun& run : line) n += Utf8Length(run.text);
  return n;
}

// The first `keep` code points of the line, then the ellipsis in the colour of
// the last run kept.
Line CutLine(const Line& line, size_t keep) {
  Line out;
  for (const MarkupRun& run : line) {
    if (keep == 0) break;
    const size_t length = Utf8Length(run.text);
    out.push_back({Utf8Cut(run.text, std::min(keep, length)), run.color});
    keep -= std::min(keep, length);
  }
  // No space is left hanging before the ellipsis.
  while (!out.empty()) {
    std::string& text = out.back().text;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (!text.empty()) break;
    out.pop_back();
  }
  out.push_back({kEllipsis, out.empty() ? std::nullopt : out.back().color});
  return out;
}

// The longest cut of the line that fits the width, found by halving.
Line CutToWidth(const Line& line, float width, int font_size, const UITextMeasure& measure) {
  // The loop keeps `fits` at a length that fits and `too_long` at one that does not; the caller
  // has already found the whole line too wide. Zero is taken on trust, so a box narrower than the
  // ellipsis still gets the ellipsis. With ten narrow letters at size 20, estimated at 11 units
  // each, and a width of 60, it tries 5, 2, 3 and 4 and keeps 4, since four letters and the
  // ellipsis take 55.
  size_t fits = 0, too_long = LineLength(line);
  while (too_long - fits > 1) {
    const size_t mid = (fits + too_long) / 2;
    if (measure(CutLine(line, mid), font_size).x <= width) {
      fits = mid;
    } else {
      too_long = mid;
    }
  }
  return CutLine(line, fits);
}

}  // namespace

Vector2 EstimateTextSize(const std::vector<MarkupRun>& runs, int font_size) {
  float widest = 0.0f;
  size_t count = 0;
  bool any = false;
  for (const Line& line : SplitLines(runs)) {
    float width = 0.0f;
    for (const MarkupRun& run : line) width += EstimatedWidth(run.text);
    widest = std::max(widest, width);
    any = any || !line.empty();
    ++count;
  }
  // Text made of nothing but line breaks has no size, while a blank line between printed ones
  // counts in the height.
  if (!any) return {0.0f, 0.0f};
  const float size = static_cast<float>(font_size);
  return {widest * size, static_cast<float>(count) * kLineHeightPerFontSize * size};
}

UILabelFit FitText(const std::vector<MarkupRun>& runs, int font_size, int least_size, Vector2 box,
                   const UITextMeasure& measure) {
  least_size = std::max(1, least_size);
  // A font size below the least is raised to it here, so the loop below has no step to take.
  UILabelFit fit{std::max(font_size, least_size), runs, false, {}};
  if (runs.empty()) return fit;
  auto fits = [&](int size) {
    const Vector2 printed = measure(runs, size);
    return printed.x <= box.x && printed.y <= box.y;
  };
  while (fit.fontSize > least_size && !fits(fit.fontSize)) --fit.fontSize;
  fit.size = measure(runs, fit.fontSize);
  // Height alone never leads to a cut: text too tall at the least size is returned whole.
  if (fit.size.x <= box.x) return fit;
  std::vector<Line> lines = SplitLines(runs);
  for (Line& line : lines) {
    if (measure(line, fit.fontSize).x <= box.x) continue;
    line = CutToWidth(line, box.x, fit.fontSize, measure);
    fit.cut = true;
  }
  fit.runs = JoinLines(lines);
  fit.size = measure(fit.runs, fit.fontSize);
  return fit;
}

}  // namespace platform
