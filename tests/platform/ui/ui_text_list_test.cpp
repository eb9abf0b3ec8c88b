/*
 * Checks a scrolling text list that stores paragraphs up to a limit and writes the visible window
 * of them into a label. Adding, trimming and scrolling all show at once in the label's text.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;

// The chat box: a list of at most 100 lines in a label four lines high.
class UITextListTest : public UIFixture {
 protected:
  UITextListTest() {
    Run([&] {
      // The line height is 1.2 times the font size, 28 x 1.2 = 33.6, and 140 / 33.6 leaves room
      // for four whole lines.
      label = &MakeWidget<UILabel>("chat_lines", {}, 400, 140);  // 4 lines of 33.6
      label->SetFontSize(28);
      list = &label->gameObject().AddComponent<UITextList>();
      list->SetTextLabel(label);
    });
  }
  UILabel* label = nullptr;
  UITextList* list = nullptr;
};

TEST_F(UITextListTest, KeepsTheNewestLinesUpToItsHistory) {
  Run([&] {
    for (int i = 1; i <= 105; ++i) list->Add("line " + std::to_string(i));
    EXPECT_EQ(list->paragraphs().size(), 100u);
    EXPECT_EQ(list->paragraphs().front(), "line 6");
    EXPECT_EQ(list->visibleLineCount(), 4);
    EXPECT_EQ(label->text(), "line 102\nline 103\nline 104\nline 105");
    // A line break splits the text into two paragraphs, so two old ones drop out and the size
    // stays 100.
    list->Add("two\nlines");
    EXPECT_EQ(list->paragraphs().size(), 100u);
    EXPECT_EQ(list->paragraphs().back(), "lines");
    list->SetParagraphHistory(3);
    EXPECT_EQ(label->text(), "line 105\ntwo\nlines");
    list->Clear();
    EXPECT_EQ(label->text(), "");
  });
}

TEST_F(UITextListTest, ScrollingBackShowsOlderLinesWithinBounds) {
  Run([&] {
    for (int i = 1; i <= 10; ++i) list->Add("[ff0000]" + std::to_string(i) + "[-]");
    list->Scroll(2);
    EXPECT_EQ(label->StrippedText(), "5\n6\n7\n8");
    // The offset counts lines back from the newest and stops at 10 - 4 = 6, where the window is
    // still full.
    list->Scroll(100);
    EXPECT_EQ(list->scrollOffset(), 6);
    EXPECT_EQ(label->StrippedText(), "1\n2\n3\n4");
    list->SetScrollOffset(-5);
    EXPECT_EQ(label->StrippedText(), "7\n8\n9\n10");
  });
}

}  // namespace
}  // namespace platform
