#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;

// A popup list 200 x 40 at the origin showing its value in a label; the board
// below counts the presses it gets.
class UIPopupListTest : public UIFixture {
 protected:
  UIPopupListTest() {
    Run([&] {
      popup = &MakeWidget<UISprite>("server", {}, 200, 40).gameObject().AddComponent<UIPopupList>();
      shown = &MakeWidget<UILabel>("label", {}, 200, 40, 1, &popup->gameObject());
      popup->SetTextLabel(shown);
      popup->SetItems({"Europe", "Asia", "Japan"});
      popup->AddOnChange([this] { changes.push_back(UIPopupList::current()->value()); });
    });
  }
  UIPopupList* popup = nullptr;
  UILabel* shown = nullptr;
  std::vector<std::string> changes;
};

TEST_F(UIPopupListTest, ItemsAndValueAreSetAtRunTime) {
  Run([&] {
    popup->SetValue("Asia");
    popup->SetValue("Asia");
    EXPECT_EQ(popup->selectedIndex(), 1);
    popup->SetItems({"United States", "Asia"});
    popup->AddItem("Australia");
    EXPECT_EQ(popup->items().size(), 3u);
    popup->SetValue("Australia");
  });
  EXPECT_EQ(changes, (std::vector<std::string>{"Asia", "Australia"}));
  EXPECT_EQ(shown->text(), "Australia");
  EXPECT_EQ(popup->selectedIndex(), 2);
}

TEST_F(UIPopupListTest, AClickOpensTheListAndAPressOnARowChoosesIt) {
  TapAt({});
  ASSERT_TRUE(popup->isOpen());
  // Rows of the list's height below it: Japan's row is the third.
  const UIRect japan = Run([&] { return popup->ItemRect(2); });
  EXPECT_EQ(japan, (UIRect{-100, -140, 100, -100}));
  const auto items = Run([] { return BuildDrawList(); });
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items.back().runs[0].text, "Japan");  // the rows draw over everything

  TapAt(japan.center());
  EXPECT_FALSE(popup->isOpen());
  EXPECT_EQ(popup->value(), "Japan");
  EXPECT_EQ(changes, (std::vector<std::string>{"Japan"}));
}

TEST_F(UIPopupListTest, APressElsewhereClosesTheListAndIsTaken) {
  int clicks = 0;
  Run([&] { MakeButton("other", {400, 0}, 0, &clicks); });
  TapAt({});
  ASSERT_TRUE(popup->isOpen());
  host.TouchBegin(0, Pixel({400, 0}));
  host.Step(1);
  EXPECT_FALSE(popup->isOpen());
  EXPECT_TRUE(Run([] { return UIInputGate::IsTouchTaken(0); }));
  host.TouchEnd(0);
  host.Step(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(changes.empty());

  TapAt({});
  TapAt({});  // its own press area closes it again
  EXPECT_FALSE(popup->isOpen());
  Run([&] {
    popup->ClearItems();
    popup->Open();  // nothing to choose from
  });
  EXPECT_FALSE(popup->isOpen());
}

}  // namespace
}  // namespace platform
