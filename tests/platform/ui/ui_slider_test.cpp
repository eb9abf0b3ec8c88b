#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui_fixture.h"

namespace platform {
namespace {

using testing_support::UIFixture;

class UISliderTest : public UIFixture {
 protected:
  // A horizontal slider 400 units wide at (x, 0), its changes counted.
  UISlider& MakeSlider(const std::string& name, float x, int* changes) {
    UISlider& s = MakeWidget<UISprite>(name, {x, 0}, 400, 40).gameObject().AddComponent<UISlider>();
    if (changes) s.AddOnChange([changes] { ++*changes; });
    return s;
  }
};

class UISliderStepsTest : public UISliderTest, public ::testing::WithParamInterface<int> {};

// Every step is exactly k / (steps - 1), however the value was reached: from a
// value a little off, or from k times the step size (which rounds differently).
TEST_P(UISliderStepsTest, ValuesSnapToExactSteps) {
  const int steps = GetParam();
  Run([&] {
    UISlider& slider = MakeSlider("slider", 0, nullptr);
    slider.SetNumberOfSteps(steps);
    const float step = 1.0f / static_cast<float>(steps - 1);
    for (int k = 0; k < steps; ++k) {
      const float exact = static_cast<float>(k) / static_cast<float>(steps - 1);
      for (float approach : {static_cast<float>(k) * step, exact + step * 0.3f, exact - step * 0.3f}) {
        slider.SetValue(approach);
        EXPECT_EQ(slider.value(), std::clamp(exact, 0.0f, 1.0f)) << "k " << k << " from " << approach;
      }
    }
    slider.SetValue(-3.0f);
    EXPECT_EQ(slider.value(), 0.0f);
    slider.SetValue(7.0f);
    EXPECT_EQ(slider.value(), 1.0f);
  });
}

INSTANTIATE_TEST_SUITE_P(Steps, UISliderStepsTest, ::testing::Values(2, 3, 4, 5, 7, 10, 11, 31, 156),
                         [](const auto& info) { return "Steps" + std::to_string(info.param); });

TEST_F(UISliderTest, ChangesFireOnlyWhenTheValueReallyChanges) {
  int changes = 0;
  Run([&] {
    UISlider& slider = MakeSlider("slider", 0, &changes);
    slider.SetValue(1.0f);  // the first value already
    slider.SetValue(0.3337f);
    slider.SetValue(0.3337f);
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(slider.value(), 0.3337f);

    slider.SetNumberOfSteps(3);  // re-snaps to 0.5: a change
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(slider.value(), 0.5f);
    slider.SetValue(0.6f);
    slider.SetValue(0.4f);  // both still 0.5
    EXPECT_EQ(changes, 2);
  });
}

// The time-control screen sets one slider from another's handler: each slider's
// handlers see themselves as current, and the first sees itself again after.
TEST_F(UISliderTest, AHandlerMaySetAnotherSlider) {
  std::vector<std::string> seen;
  Run([&] {
    UISlider& minutes = MakeSlider("minutes", -300, nullptr);
    UISlider& seconds = MakeSlider("seconds", 300, nullptr);
    seconds.AddOnChange([&] { seen.push_back("seconds sees " + UISlider::current()->name()); });
    minutes.AddOnChange([&] {
      seen.push_back("minutes sees " + UISlider::current()->name());
      seconds.SetValue(0.0f);
      seen.push_back("minutes again sees " + UISlider::current()->name());
    });
    minutes.SetValue(0.25f);
    EXPECT_EQ(seconds.value(), 0.0f);
    EXPECT_EQ(UISlider::current(), nullptr);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"minutes sees minutes", "seconds sees seconds",
                                            "minutes again sees minutes"}));
}

TEST_F(UISliderTest, AHandlerMaySetItsOwnSlider) {
  std::vector<float> announced;
  Run([&] {
    UISlider& volume = MakeSlider("volume", 0, nullptr);
    volume.AddOnChange([&] {
      announced.push_back(volume.value());
      if (volume.value() < 0.25f) volume.SetValue(0.25f);  // a floor
    });
    volume.SetValue(0.1f);
    EXPECT_EQ(announced, (std::vector<float>{0.1f, 0.25f}));
    EXPECT_EQ(volume.value(), 0.25f);

    // Handlers that keep undoing each other end after a bounded number of rounds.
    announced.clear();
    volume.AddOnChange([&] { volume.SetValue(1.0f - volume.value()); });
    volume.SetValue(0.75f);
    EXPECT_EQ(announced.size(), static_cast<size_t>(kMaxAnnounceRounds));
  });
}

TEST_F(UISliderTest, DraggingSetsTheValueAlongTheTrack) {
  int changes = 0;
  UISlider* slider = nullptr;
  UISprite* fill = nullptr;
  Run([&] {
    slider = &MakeSlider("slider", 0, &changes);
    slider->SetNumberOfSteps(5);
    fill = &MakeWidget<UISprite>("fill", {}, 400, 40, 1, &slider->gameObject());
    slider->SetForegroundWidget(fill);
    GameObject& thumb = Make("thumb", {}, &slider->gameObject());
    slider->SetThumb(&thumb.transform());
  });
  host.TouchBegin(0, Pixel({-200 + 0.26f * 400, 0}));
  host.Step(1);
  EXPECT_EQ(slider->value(), 0.25f);
  host.TouchMove(0, Pixel({500, 0}));  // past the end
  host.Step(1);
  EXPECT_EQ(slider->value(), 1.0f);
  host.TouchEnd(0);
  host.Step(1);
  EXPECT_EQ(changes, 2);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  Run([&] { slider->SetValue(0.5f); });
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  EXPECT_FLOAT_EQ(slider->thumb()->localPosition().x, 0.0f);
  Run([&] { slider->SetValue(0.0f); });
  EXPECT_FLOAT_EQ(slider->thumb()->localPosition().x, -200.0f);
}

// A vertical bar 400 high with a bar of half its length: value 0 at the top.
TEST_F(UISliderTest, ScrollBarValueFollowsTheBarCentre) {
  UIScrollBar* bar = nullptr;
  UISprite* thumb = nullptr;
  Run([&] {
    bar = &MakeWidget<UISprite>("bar", {}, 40, 400).gameObject().AddComponent<UIScrollBar>();
    bar->SetDirection(UISlider::Direction::Vertical);
    thumb = &MakeWidget<UISprite>("thumb", {}, 40, 400, 1, &bar->gameObject());
    bar->SetForegroundWidget(thumb);
    bar->SetBarSize(0.5f);
    bar->SetNumberOfSteps(3);
    bar->SetValue(0.0f);
  });
  EXPECT_EQ(thumb->height(), 200);
  EXPECT_FLOAT_EQ(thumb->transform().localPosition().y, 100.0f);
  TapAt({0, -100});  // the bar's centre at the bottom end of its travel
  EXPECT_EQ(bar->value(), 1.0f);
  EXPECT_FLOAT_EQ(thumb->transform().localPosition().y, -100.0f);
  host.MouseMove(Pixel({0, 0}));
  host.Scroll(1.0f, 1);  // towards the top, one step
  host.Step(2);
  EXPECT_EQ(bar->value(), 0.5f);
}

}  // namespace
}  // namespace platform
