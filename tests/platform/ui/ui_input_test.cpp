/*
 * Feeds a chat field with text events, keys and taps and checks selection, submission, the length
 * limit and the dropping of bad bytes. Queued input needs a frame step to reach the field, while
 * the limit and backspace tests call the field directly inside Run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/input.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;

// The chat field: at most 10 code points, a label that shows it, submissions
// journalled.
class UIInputTest : public UIFixture {
 protected:
  UIInputTest() {
    Run([&] {
      field = &MakeWidget<UISprite>("chat_input", {}, 400, 40).gameObject().AddComponent<UIInput>();
      shown = &MakeWidget<UILabel>("label", {}, 400, 40, 1, &field->gameObject());
      field->SetLabel(shown);
      field->SetDefaultText("Type here");
      field->SetCharacterLimit(10);
      // The handler reads the value before it empties the field, so submitted keeps the text and
      // the field is blank after Return.
      field->AddOnSubmit([this] {
        submitted.push_back(UIInput::current()->value());
        UIInput::current()->SetValue("");
      });
    });
  }
  // Text sent this way is subject to selection, so it is lost while the field is not selected.
  void Type(const std::string& text) {
    host.context().input().Queue(InputEvent(InputEvent::Kind::Text, 0, {}, text));
    host.Step(1);
  }
  UIInput* field = nullptr;
  UILabel* shown = nullptr;
  std::vector<std::string> submitted;
};

TEST_F(UIInputTest, TypedTextGoesToTheSelectedFieldAndReturnSubmits) {
  EXPECT_EQ(shown->text(), "Type here");
  Type("ignored");  // not selected yet
  EXPECT_EQ(field->value(), "");
  TapAt({});
  EXPECT_TRUE(Run([&] { return field->isSelected(); }));
  EXPECT_EQ(shown->text(), "");
  Type("hi there");
  host.PressKey(KeyCode::Backspace);
  host.Step(2);
  EXPECT_EQ(field->value(), "hi ther");
  host.PressKey(KeyCode::Return);
  host.Step(2);
  EXPECT_EQ(submitted, (std::vector<std::string>{"hi ther"}));
  EXPECT_EQ(field->value(), "");

  TapAt({0, 300});  // a press elsewhere ends the selection
  EXPECT_FALSE(Run([&] { return field->isSelected(); }));
  // The default text is back because the field is both empty and unselected; while selected, the
  // empty field showed a blank label.
  EXPECT_EQ(shown->text(), "Type here");
  Type("more");
  EXPECT_EQ(field->value(), "");
}

struct LimitCase {
  const char* name;
  std::string typed;
  std::string kept;
};
// GoogleTest calls this to print the parameter, so a failure shows the case's name.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class UIInputLimitTest : public UIInputTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(UIInputLimitTest, TheValueHoldsAtMostTheLimitInCodePoints) {
  Run([&] {
    field->SetSelected(true);
    field->Type(GetParam().typed);
  });
  // In Mixed, the first three characters count as three, so seven letters follow, b to h, and the
  // kept text is 15 bytes long. In BrokenBytesDropped, C3 lacks its second byte and goes alone, so
  // the bracket after it stays.
  EXPECT_EQ(field->value(), GetParam().kept);
}

// "Ж" is two bytes, "€" three, "😀" four.
INSTANTIATE_TEST_SUITE_P(
    Limits, UIInputLimitTest,
    ::testing::Values(LimitCase{"Ascii", "abcdefghijkl", "abcdefghij"},
                      LimitCase{"TwoByte", "ЖЖЖЖЖЖЖЖЖЖЖЖ", "ЖЖЖЖЖЖЖЖЖЖ"},
                      LimitCase{"Mixed", "a€😀bcdefghijk", "a€😀bcdefgh"},
                      LimitCase{"ControlCharactersDropped", "a\nb\tc\x7f" "d\x01", "abcd"},
                      LimitCase{"BrokenBytesDropped", "ok\xC3\x28\xFF!", "ok(!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIInputTest, BackspaceRemovesAWholeCodePoint) {
  Run([&] {
    field->SetValue("ab€");
    // Taking off just the last of the three bytes would leave a broken sequence.
    field->Backspace();
    EXPECT_EQ(field->value(), "ab");
    field->SetValue("");
    field->Backspace();
    EXPECT_EQ(field->value(), "");
    field->SetValue("0123456789");
    // Lowering the limit also cuts the value already held, here from ten digits to four.
    field->SetCharacterLimit(4);
    EXPECT_EQ(field->value(), "0123");
  });
}

}  // namespace
}  // namespace platform
