// A label prints its text fitted to its box: the font steps down until the text
// fits, never below the size that prints 14 pixels high, and text still too wide
// there is cut with an ellipsis.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/utf8.h"
#include "platform/ui/ui_label_fit.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;

std::string Joined(const std::vector<MarkupRun>& runs) {
  std::string text;
  for (const MarkupRun& run : runs) text += run.text;
  return text;
}

struct FitCase {
  const char* name;
  const char* text;
  int font_size;
  int box_width;
  // What the label must print.
  int fitted_size;  // 0: the least size
  bool cut;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name << " \"" << c.text << "\""; }

class LabelFitTest : public UIFixture, public ::testing::WithParamInterface<FitCase> {};

// The fixture's screen draws two interface units a pixel, so 14 pixels are 28 units.
constexpr int kLeast = 28;

TEST_P(LabelFitTest, StepsDownToTheLeastSizeThenCuts) {
  const FitCase& c = GetParam();
  Run([&] {
    UILabel& label = MakeWidget<UILabel>("label", {}, c.box_width, 60);
    label.SetFontSize(c.font_size);
    label.SetText(c.text);
    ASSERT_EQ(label.LeastFontSize(), kLeast);
    const UILabelFit& fit = label.Fitted();
    EXPECT_EQ(fit.fontSize, c.fitted_size == 0 ? kLeast : c.fitted_size);
    EXPECT_EQ(fit.cut, c.cut);
    const Vector2 printed = EstimateTextSize(fit.runs, fit.fontSize);
    EXPECT_LE(printed.x, static_cast<float>(c.box_width));
    EXPECT_LE(printed.y, 60.0f);
    const std::string shown = Joined(fit.runs);
    if (c.cut) {
      ASSERT_GE(shown.size(), 3u);
      EXPECT_EQ(shown.substr(shown.size() - 3), kEllipsis) << shown;
      // What is kept is the start of the text, as long as the box allows.
      const std::string kept = shown.substr(0, shown.size() - 3);
      EXPECT_EQ(std::string(c.text).rfind(kept, 0), 0u) << shown;
      const std::string one_more = Utf8Cut(c.text, Utf8Length(kept) + 1) + kEllipsis;
      EXPECT_GT(EstimateTextSize({{one_more, std::nullopt}}, fit.fontSize).x, static_cast<float>(c.box_width));
    } else {
      EXPECT_EQ(shown, c.text);
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LabelFitTest,
    ::testing::Values(
        // Short texts keep their size; a size below the least is raised to it.
        FitCase{"english_fits", "Resign", 40, 400, 40, false},
        FitCase{"small_font_raised", "Resign", 20, 400, 0, false},
        // A text a little too wide steps down until it fits, above the least size.
        FitCase{"english_steps_down", "Save the game at once", 48, 400, 34, false},
        // Too wide even at the least size: cut, in each language.
        FitCase{"english_cut", "Save the game as a replay to watch later", 40, 300, 0, true},
        FitCase{"russian_cut", "\xD0\xA1\xD0\xBE\xD1\x85\xD1\x80\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x82\xD1\x8C "
                               "\xD0\xBF\xD0\xB0\xD1\x80\xD1\x82\xD0\xB8\xD1\x8E \xD0\xBA\xD0\xB0\xD0\xBA "
                               "\xD0\xB7\xD0\xB0\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C",
                40, 300, 0, true},
        FitCase{"chinese_cut", "\xE4\xBF\x9D\xE5\xAD\x98\xE6\xAF\x94\xE8\xB5\x9B\xE5\xBD\x95\xE5\x83\x8F"
                               "\xE4\xBB\xA5\xE4\xBE\xBF\xE4\xBB\xA5\xE5\x90\x8E\xE8\xA7\x82\xE7\x9C\x8B",
                40, 300, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LabelFit, ASizeThatFitsIsTheLargestThatDoes) {
  // "Save the game": 13 code points, 0.55 em each, in 300 units: 41 does not fit, 41.9 would not.
  const UILabelFit fit = FitText({{"Save the game", std::nullopt}}, 60, 28, {300.0f, 100.0f}, EstimateTextSize);
  EXPECT_EQ(fit.fontSize, 41);
  EXPECT_FALSE(fit.cut);
}

TEST(LabelFit, EveryLineTooWideIsCutAndColoursAreKept) {
  const Color red{1, 0, 0, 1};
  const UILabelFit fit =
      FitText({{"ok\n", std::nullopt}, {"a much longer second line", red}}, 20, 20, {200.0f, 100.0f}, EstimateTextSize);
  ASSERT_TRUE(fit.cut);
  ASSERT_GE(fit.runs.size(), 3u);
  EXPECT_EQ(Joined(fit.runs).substr(0, 3), "ok\n");
  EXPECT_EQ(fit.runs.back().text, kEllipsis);
  EXPECT_EQ(fit.runs.back().color, red);
  EXPECT_LE(EstimateTextSize(fit.runs, 20).x, 200.0f);
}

}  // namespace
}  // namespace platform
