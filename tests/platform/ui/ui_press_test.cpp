/*
 * Checks which presses the interface takes and which ones fall through to the game below it.
 * Scripted touches and mouse events go through the host, the interface marks what it took in
 * UIInputGate, and a plain component polls Input and counts the rest. The tests compare click
 * counters with those board counters, so a press that is lost or delivered twice shows up in one
 * of them. Counters run on through a test, so each expectation includes the taps before it. Scene
 * changes go through Run, and input needs host steps before its effects can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/runtime/input.h"
#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;

// The game side below the interface: it counts the presses that began this frame
// and that the interface did not take, as the board's touch input does.
class BoardPresses : public Component {
 public:
  // Polls Input once a frame and asks the gate about each finger by its id. A release is counted
  // only if the gate has let go of the finger, so a touch must stay taken through the frame it
  // ends in.
  void Update() override {
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      if (t.phase == TouchPhase::Began && !UIInputGate::IsTouchTaken(t.fingerId)) ++touches;
      if (t.phase == TouchPhase::Ended && !UIInputGate::IsTouchTaken(t.fingerId)) ++releases;
    }
    if (Input::GetMouseButtonDown(0) && !UIInputGate::IsMouseTaken()) ++mouse_presses;
  }
  int touches = 0;
  int releases = 0;
  int mouse_presses = 0;
};

class UIPressTest : public UIFixture {
 protected:
  UIPressTest() {
    // The board has no widget, so it can learn of presses only by polling, never by being hit.
    Run([&] { board = &GameObject::Create("board").AddComponent<BoardPresses>(); });
  }
  BoardPresses* board = nullptr;
};

TEST_F(UIPressTest, APressOnAButtonNeverReachesTheBoard) {
  int clicks = 0;
  Run([&] { MakeButton("button", {200, 100}, 0, &clicks); });
  TapAt({210, 110});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(board->touches, 0);
  EXPECT_EQ(board->releases, 0);

  // The mouse has its own flag in the gate, so the same button is pressed again by that route.
  host.Click(Pixel({200, 100}));
  host.Step(2);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(board->mouse_presses, 0);

  TapAt({-200, -100});  // beside the button: the board's
  EXPECT_EQ(clicks, 2);
  // The single touch comes from the last tap alone. It also shows that the board does count, which
  // gives the zeros above their meaning.
  EXPECT_EQ(board->touches, 1);
  EXPECT_EQ(board->releases, 1);
}

TEST_F(UIPressTest, ATouchStaysTakenUntilItEnds) {
  int clicks = 0;
  Run([&] { MakeButton("button", {}, 0, &clicks); });
  // Finger 3 rather than 0 shows that the gate goes by finger id and not by position in the touch
  // list.
  host.TouchBegin(3, Pixel({}));
  host.TouchMove(3, Pixel({-300, -300}), 1);  // dragged off onto the board
  host.Step(2);
  EXPECT_TRUE(Run([] { return UIInputGate::IsTouchTaken(3); }));
  host.TouchEnd(3);
  host.Step(1);
  EXPECT_TRUE(Run([] { return UIInputGate::IsTouchTaken(3); }));  // through the frame it ends in
  EXPECT_EQ(clicks, 0);  // released away from the button
  host.Step(1);
  EXPECT_FALSE(Run([] { return UIInputGate::IsTouchTaken(3); }));
  // The finger was lifted over the board, yet the board saw no release because the gate still held
  // it in that frame.
  EXPECT_EQ(board->releases, 0);
}

// One way of stacking two buttons. A larger depth lies nearer the player, and upper_wins tells
// whether the button created second should get the press.
struct StackCase {
  const char* name;
  int lower_panel_depth, lower_depth, upper_panel_depth, upper_depth;
  bool upper_wins;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const StackCase& c, std::ostream* os) { *os << c.name; }

class UIStackTest : public UIPressTest, public ::testing::WithParamInterface<StackCase> {};

// Two buttons over each other, the second one later in the hierarchy.
TEST_P(UIStackTest, TheTopmostWidgetTakesThePress) {
  const StackCase& c = GetParam();
  int lower = 0, upper = 0;
  Run([&] {
    UIPanel& lower_panel = MakeWidget<UIPanel>("lower_panel", {}, 0, 0);
    lower_panel.SetDepth(c.lower_panel_depth);
    UIPanel& upper_panel = MakeWidget<UIPanel>("upper_panel", {}, 0, 0);
    upper_panel.SetDepth(c.upper_panel_depth);
    MakeButton("lower", {}, c.lower_depth, &lower, &lower_panel.gameObject());
    MakeButton("upper", {20, 0}, c.upper_depth, &upper, &upper_panel.gameObject());
  });
  // The centres are at x 0 and x 20, so a tap at x 10 is equally far from both and lies on both
  // buttons.
  TapAt({10, 0});
  EXPECT_EQ(upper, c.upper_wins ? 1 : 0);
  EXPECT_EQ(lower, c.upper_wins ? 0 : 1);
  EXPECT_EQ(board->touches, 0);
}

// Panel depth decides first, then widget depth, then hierarchy order. In ShallowerPanel the second
// button has widget depth 100 but loses, because its panel is at 3 against 4. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Stacks, UIStackTest,
    ::testing::Values(StackCase{"LaterInHierarchy", 0, 0, 0, 0, true},
                      StackCase{"DeeperWidget", 0, 3, 0, 1, false},
                      StackCase{"DeeperPanelBeatsWidgetDepth", 2, 100, 3, 0, true},
                      StackCase{"ShallowerPanel", 4, 0, 3, 100, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIPressTest, DisabledAndHiddenButtonsLetThePressThrough) {
  int below = 0, top = 0;
  UIButton* button = nullptr;
  UISprite* sprite = nullptr;
  Run([&] {
    MakeButton("below", {}, 0, &below);
    button = &MakeButton("top", {}, 5, &top);
    sprite = button->gameObject().GetComponent<UISprite>();
    // A disabled button does not swallow the press; it goes on to the button underneath.
    button->SetIsEnabled(false);
  });
  TapAt({});
  EXPECT_EQ(top, 0);
  EXPECT_EQ(below, 1);

  Run([&] {
    // Each round undoes the previous obstacle before adding the next, so only one thing keeps the
    // top button from the press.
    button->SetIsEnabled(true);
    sprite->SetAlpha(0.0f);
  });
  TapAt({});
  EXPECT_EQ(top, 0);
  EXPECT_EQ(below, 2);

  Run([&] {
    sprite->SetAlpha(1.0f);
    button->SetPressAreaEnabled(false);
    // With the lower button inactive too, the tap has nothing left to hit and must reach the
    // board.
    GameObject::Find("below")->SetActive(false);
  });
  TapAt({});
  EXPECT_EQ(top, 0);
  EXPECT_EQ(below, 2);
  EXPECT_EQ(board->touches, 1);  // nothing of the interface was left there

  // Working again after the last switch shows that the button was blocked by its state and not by
  // its place.
  Run([&] { button->SetPressAreaEnabled(true); });
  TapAt({});
  EXPECT_EQ(top, 1);
}

TEST_F(UIPressTest, APressableBackdropKeepsPressesFromTheBoard) {
  int clicks = 0;
  Run([&] {
    UISprite& backdrop = MakeWidget<UISprite>("mask", {}, 1280, 720, 0);
    // A sprite without a button takes presses once it is pressable. At 1280 x 720 units it covers
    // the whole screen, and its depth 0 leaves the button at depth 1 on top.
    backdrop.SetPressable(true);
    MakeButton("button", {}, 1, &clicks);
  });
  TapAt({300, 300});
  EXPECT_EQ(board->touches, 0);
  EXPECT_EQ(clicks, 0);
  TapAt({});
  EXPECT_EQ(clicks, 1);
  // Moving the mouse without pressing is enough for the pointer to count as over the interface.
  host.MouseMove(Pixel({300, 300}));
  host.Step(1);
  EXPECT_TRUE(Run([] { return UIInputGate::IsPointerOverUI(); }));
}

TEST_F(UIPressTest, ButtonShowsStateColoursAndKeepsItsAlpha) {
  UIButton* button = nullptr;
  UISprite* sprite = nullptr;
  const Color normal{0.2f, 0.4f, 0.6f, 0.5f};
  const Color pressed{1, 0, 0, 1};
  Run([&] {
    button = &MakeButton("button", {}, 0, nullptr);
    sprite = button->gameObject().GetComponent<UISprite>();
    // The colour is set on the sprite and never given to the button, which must still return to it
    // after a press.
    sprite->SetColor(normal);
    button->pressedColor = pressed;
  });
  host.TouchBegin(0, Pixel({}));
  host.Step(1);
  EXPECT_EQ(button->state(), UIButton::State::Pressed);
  // Red, green and blue come from the pressed colour, but its alpha of 1 is dropped for the
  // sprite's own 0.5.
  EXPECT_EQ(sprite->color(), (Color{1, 0, 0, 0.5f}));
  host.TouchEnd(0);
  host.Step(1);
  EXPECT_EQ(sprite->color(), normal);
  host.MouseMove(Pixel({10, 10}));
  host.Step(1);
  EXPECT_EQ(button->state(), UIButton::State::Hover);
  EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
  host.MouseMove(Pixel({400, 300}));
  host.Step(1);
  EXPECT_EQ(sprite->color(), normal);
  Run([&] { button->SetIsEnabled(false); });
  EXPECT_EQ(sprite->color(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  Run([&] {
    button->SetIsEnabled(true);
    button->SetDefaultColor({0, 0, 1, 1});
  });
  EXPECT_EQ(sprite->color(), (Color{0, 0, 1, 0.5f}));
}

TEST_F(UIPressTest, ClickPathClicksOnlyWhatAPlayerCouldPress) {
  int clicks = 0;
  UIButton* button = nullptr;
  Run([&] {
    GameObject& panel = MakeWidget<UIPanel>("panel_game", {}, 0, 0).gameObject();
    button = &MakeButton("button_pause", {}, 0, &clicks, &panel);
    // current() names the button only while its handlers run; after the click it is null again.
    button->AddOnClick([&] { EXPECT_EQ(UIButton::current(), button); });
  });
  // An obstacle, the step that removes it and the exact reason expected. An undo that left
  // something behind would make the next case report the wrong reason.
  struct Refusal {
    std::function<void()> make;
    std::function<void()> undo;
    const char* why;
  };
  const std::vector<Refusal> refusals = {
      {[&] { button->SetIsEnabled(false); }, [&] { button->SetIsEnabled(true); }, "its press area is off"},
      {[&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }, "its component is disabled"},
      {[&] { GameObject::Find("panel_game")->GetComponent<UIPanel>()->SetAlpha(0); },
       [&] { GameObject::Find("panel_game")->GetComponent<UIPanel>()->SetAlpha(1); }, "it is hidden"},
  };
  Run([&] {
    // The capture has to exist before the refusals, since the last check looks for one of them in
    // the log.
    LogCapture log;
    EXPECT_TRUE(ui::ClickPath("UI Root/panel_game/button_pause"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UIButton::current(), nullptr);
    for (const Refusal& r : refusals) {
      r.make();
      std::string why;
      EXPECT_FALSE(ui::ClickPath("UI Root/panel_game/button_pause", &why));
      EXPECT_EQ(why, r.why);
      r.undo();
    }
    std::string why;
    EXPECT_FALSE(ui::ClickPath("UI Root/panel_game/no_such_button", &why));
    EXPECT_EQ(why, "no active object has this path");
    EXPECT_FALSE(ui::ClickPath("UI Root/panel_game", &why));
    EXPECT_EQ(why, "nothing on it takes presses");
    // Five refused calls have run no handler, so the count is still the one from the first click.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.Contains("click on UI Root/panel_game/button_pause refused: it is hidden"));
  });
}

TEST_F(UIPressTest, AScriptedTouchAtAWidgetsScreenCentreHitsIt) {
  int clicks = 0;
  Run([&] { MakeButton("far_button", {400, -200}, 0, &clicks); });
  const Vector2 pixel = Run([] { return ui::WidgetScreenCenter("far_button"); });
  EXPECT_EQ(pixel, (Vector2{520, 80}));  // (400, -200) units at two units a pixel from (320, 180)
  host.Tap(pixel);
  host.Step(2);
  EXPECT_EQ(clicks, 1);
  // An unknown name gives (-1, -1), a point off the screen, instead of an error.
  EXPECT_EQ(Run([] { return ui::WidgetScreenCenter("nothing"); }), (Vector2{-1, -1}));
}

// Receives the messages of rows.
class RowReceiver : public Component {
 public:
  // Notes the sender as well as the text. current() is dereferenced unchecked, so this may run
  // only while a UIButtonMessage is delivering.
  void OnMessage(std::string_view message) override {
    heard.push_back(std::string(message) + " from " + UIButtonMessage::current()->name());
  }
  std::vector<std::string> heard;
};

// A row made of a button and its message: one press reaches both, and switching
// the button's collider off silences the message too.
TEST_F(UIPressTest, EveryComponentOfThePressedObjectGetsThePress) {
  int clicks = 0;
  RowReceiver* screen = nullptr;
  UIButton* row = nullptr;
  Run([&] {
    screen = &GameObject::Create("lobby_screen").AddComponent<RowReceiver>();
    row = &MakeButton("row_3", {}, 0, &clicks);
    UIButtonMessage& message = row->gameObject().AddComponent<UIButtonMessage>();
    message.SetTarget(&screen->gameObject());
    message.SetFunctionName("OnRowPressed");
  });
  TapAt({});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(screen->heard, (std::vector<std::string>{"OnRowPressed from row_3"}));

  Run([&] { row->SetPressAreaEnabled(false); });
  TapAt({});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(screen->heard.size(), 1u);
  EXPECT_EQ(board->touches, 1);
}

TEST_F(UIPressTest, AHandlerThatThrowsIsLoggedAndTheOthersRun) {
  int after = 0;
  Run([&] {
    UIButton& button = MakeButton("button", {}, 0, nullptr);
    // The throwing handler is added first, so the counter moves only if the remaining handlers run
    // after the exception.
    button.AddOnClick([] { throw std::runtime_error("broken handler"); });
    button.AddOnClick([&] { ++after; });
  });
  LogCapture log;
  TapAt({});
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains("broken handler"));
}

}  // namespace
}  // namespace platform
