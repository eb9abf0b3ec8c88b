#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;

// Three toggles of one group, each writing "name=value" to the journal as its
// change events come, as the option screens bind them.
class UIToggleTest : public UIFixture {
 protected:
  UIToggleTest() {
    Run([&] {
      for (const char* name : {"white", "random", "black"}) {
        UIToggle& t = MakeWidget<UISprite>(name, {0, 0}, 60, 60).gameObject().AddComponent<UIToggle>();
        t.SetGroup(1);
        t.AddOnChange([this] {
          UIToggle* c = UIToggle::current();
          journal.push_back(c->name() + "=" + (c->value() ? "on" : "off"));
        });
        toggles.push_back(&t);
      }
    });
  }
  std::vector<UIToggle*> toggles;
  std::vector<std::string> journal;
};

TEST_F(UIToggleTest, CodeThatSetsAGroupMemberFiresEveryChange) {
  Run([&] {
    toggles[0]->Set(true);
    toggles[2]->Set(true);
    toggles[2]->Set(true);  // no change, no event
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"white=on", "white=off", "black=on"}));
  EXPECT_FALSE(toggles[0]->value());
  EXPECT_FALSE(toggles[1]->value());
  EXPECT_TRUE(toggles[2]->value());
  EXPECT_EQ(Run([] { return UIToggle::current(); }), nullptr);

  Run([&] { toggles[2]->Set(false); });  // code may still empty the group
  EXPECT_EQ(journal.back(), "black=off");
}

TEST_F(UIToggleTest, AClickOnTheOneThatIsOnLeavesItOn) {
  Run([&] {
    toggles[1]->Set(true);
    journal.clear();
    ui::ClickPath("random");
  });
  EXPECT_TRUE(toggles[1]->value());
  EXPECT_TRUE(journal.empty());

  Run([&] {
    toggles[1]->SetOptionCanBeNone(true);
    ui::ClickPath("random");
  });
  EXPECT_FALSE(toggles[1]->value());
  EXPECT_EQ(journal, (std::vector<std::string>{"random=off"}));
}

TEST_F(UIToggleTest, ToggleWithoutGroupFlipsAndShowsItsCheckMark) {
  UISprite* check = nullptr;
  UIToggle* plain = nullptr;
  Run([&] {
    plain = &MakeWidget<UISprite>("sound", {300, 0}, 60, 60).gameObject().AddComponent<UIToggle>();
    check = &MakeWidget<UISprite>("check", {}, 40, 40, 1, &plain->gameObject());
    plain->SetActiveSprite(check);
  });
  EXPECT_FLOAT_EQ(check->alpha(), 0.0f);
  TapAt({300, 0});
  EXPECT_TRUE(plain->value());
  EXPECT_FLOAT_EQ(check->alpha(), 1.0f);
  TapAt({300, 0});
  EXPECT_FALSE(plain->value());
  EXPECT_TRUE(toggles[0]->value() == false && toggles[1]->value() == false);  // other groups untouched
}

// A handler that turns another group member on while handling its own change
// leaves exactly one on and reports each change once: the change to the toggle
// whose handlers are running comes after them.
TEST_F(UIToggleTest, AHandlerMayMoveTheGroupElsewhere) {
  Run([&] {
    toggles[0]->AddOnChange([&] {
      if (UIToggle::current() == toggles[0] && toggles[0]->value()) toggles[1]->Set(true);
    });
    toggles[0]->Set(true);
  });
  EXPECT_FALSE(toggles[0]->value());
  EXPECT_TRUE(toggles[1]->value());
  EXPECT_EQ(journal, (std::vector<std::string>{"white=on", "random=on", "white=off"}));
}

}  // namespace
}  // namespace platform
