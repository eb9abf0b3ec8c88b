// The small interface effects: waiting dots, slider ticks, staggered pop-ins,
// slide-ins, the online indicators offline, the back key, the popup mask, the
// delayed fade, the fixed text and the group button.
#include <gtest/gtest.h>

#include <memory>

#include "menus/animated_dots.h"
#include "menus/back_button.h"
#include "menus/empty_list_note.h"
#include "menus/fill_text.h"
#include "menus/fx_motion.h"
#include "menus/fx_online_indicators.h"
#include "menus/fx_panel_alpha2.h"
#include "menus/fx_scale_delayed.h"
#include "menus/panel_mask.h"
#include "menus/slider_divider.h"
#include "menus/view_group_button.h"
#include "online/network_manager.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Gives the tests a headless host with one UI root. The context scope has to be current before a
// game object is created, so SetUp opens it first. TearDown drops it while host_ is still alive,
// since the scope was made from the host's context. Time moves only through host_.Step, so the
// number and length of the steps in a test decide exactly what a component has seen.
class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope_ = std::make_unique<platform::CurrentContextScope>(host_.context());
    root_ = &GameObject::Create("UI Root");
    root_->AddComponent<platform::UIRoot>();
  }
  void TearDown() override { scope_.reset(); }

  // Creates a child of the UI root. The names need not be unique: the row test makes three objects
  // called "item".
  GameObject& Object(const char* name) { return GameObject::Create(name, root_->transform()); }
  platform::UISprite& Sprite(const char* name, GameObject& parent) {
    return GameObject::Create(name, parent.transform()).AddComponent<platform::UISprite>();
  }

  platform::HeadlessHost host_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
  // Belongs to the host's world; the fixture only points to it.
  GameObject* root_ = nullptr;
};

// The text changes on each second frame: one frame of 0.25 s is not enough, two are. It goes
// through four texts, from none to three dots, and then back to none at frame 8. 0.25 is exact in
// binary, so no rounding shifts a change to a neighbouring frame.
TEST_F(EffectsTest, WaitingDotsStepOnceMoreThanTheThresholdHasGathered) {
  GameObject& object = Object("dots");
  auto& label = object.AddComponent<platform::UILabel>();
  object.AddComponent<AnimatedDots>();
  std::vector<std::string> shown;
  for (int frame = 0; frame < 10; ++frame) {
    host_.Step(1, 0.25f);
    shown.push_back(label.text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"", ".", ".", "..", "..", "...", "...", "", "", "."}));
}

struct TickCase {
  int steps;
  float first_x, last_x;
  // Expected x of the ticks between the two ends, in the order in which they are found under the
  // track. For two steps or more that makes steps - 2 entries.
  std::vector<float> inner_x;
};
// GoogleTest finds this by the argument's type and uses it to describe the case when a test fails.
void PrintTo(const TickCase& c, std::ostream* os) {
  *os << c.steps << " steps from " << c.first_x << " to " << c.last_x;
}

class SliderTicksTest : public EffectsTest, public ::testing::WithParamInterface<TickCase> {};

// Tick i of n steps stands at first + (last - first) * i / (n - 1). With 5 steps from 0 to 100 the
// spacing is 100 / 4 = 25, which gives 25, 50 and 75. The end ticks are placed by hand, as a scene
// would do it.
TEST_P(SliderTicksTest, InnerTicksAreSpreadEvenlyBetweenTheEndTicks) {
  GameObject& track = Object("track");
  auto& slider = track.AddComponent<platform::UISlider>();
  slider.SetNumberOfSteps(GetParam().steps);
  platform::UISprite& first = Sprite("tick", track);
  first.transform().SetLocalPosition({GetParam().first_x, 7.0f, 0.0f});
  // Only the first end tick gets this colour, so finding its blue on an inner tick shows which of
  // the two the colour comes from.
  first.SetColor({0.1f, 0.2f, 0.3f, 1.0f});
  platform::UISprite& last = Sprite("tick_end", track);
  last.transform().SetLocalPosition({GetParam().last_x, 7.0f, 0.0f});
  auto& divider = Object("divider").AddComponent<SliderDivider>();
  divider.time_slider = slider;
  divider.time_slider_divider_0 = first.gameObject();
  divider.time_slider_divider_1 = last.gameObject();
  // The inner ticks are made during this one frame, so the slider, its step count and both end
  // ticks have to be set before it.
  host_.Step();

  std::vector<float> xs;
  for (platform::Transform* child : track.transform().children()) {
    // The end ticks are children of the same track and would otherwise be counted as inner ones.
    if (child == &first.transform() || child == &last.transform()) continue;
    xs.push_back(child->localPosition().x);
    EXPECT_EQ(child->localPosition().y, 7.0f);
    auto* sprite = child->gameObject().GetComponent<platform::UISprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width(), 8);
    EXPECT_EQ(sprite->height(), 45);
    EXPECT_EQ(sprite->color().b, 0.3f);
  }
  // Has to stop the test on a mismatch, because the loop below indexes inner_x by the number of
  // ticks found.
  ASSERT_EQ(xs.size(), GetParam().inner_x.size());
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], GetParam().inner_x[i]);
}

// The second case runs from right to left, so the ticks must come in falling order. Two steps
// leave no room between the ends, and zero steps must also give no ticks rather than a division
// gone wrong.
INSTANTIATE_TEST_SUITE_P(Sliders, SliderTicksTest,
                         ::testing::Values(TickCase{5, 0.0f, 100.0f, {25.0f, 50.0f, 75.0f}},
                                           TickCase{5, 100.0f, 0.0f, {75.0f, 50.0f, 25.0f}},
                                           TickCase{3, -40.0f, 40.0f, {0.0f}}, TickCase{2, 0.0f, 100.0f, {}},
                                           TickCase{0, 0.0f, 100.0f, {}}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Each item waits id * time_offset before it grows, here 0 s, 0.1 s and 0.2 s. Its button stays
// disabled until the item has been shown, so a half-grown item can't be pressed.
TEST_F(EffectsTest, ItemsOfARowPopInOneAfterAnotherAndTheirButtonsWorkOnceShown) {
  std::vector<Fx_ScaleDelayed*> items;
  std::vector<platform::UIButton*> buttons;
  for (int id = 0; id < 3; ++id) {
    GameObject& item = Object("item");
    item.AddComponent<platform::UISprite>();
    buttons.push_back(&item.AddComponent<platform::UIButton>());
    auto& fx = item.AddComponent<Fx_ScaleDelayed>();
    fx.id = id;
    fx.time_offset = 0.1f;
    fx.scale_dump = 10.0f;
    fx.button_component = buttons.back();
    items.push_back(&fx);
  }
  host_.Step(1, 0.05f);
  for (auto* button : buttons) EXPECT_FALSE(button->isEnabled());
  // Item 1 starts 0.1 s after item 0, item 2 after another 0.1 s.
  host_.Step(2, 0.05f);
  EXPECT_GT(items[0]->transform().localScale().x, 0.0f);
  // Three frames of 0.05 s make 0.15 s, which is still before item 2's start at 0.2 s.
  EXPECT_EQ(items[2]->transform().localScale().x, 0.0f);
  // Brings the total to 23 frames or 1.15 s, long after the last start. The scale is then compared
  // exactly, so the growth has to end on one and not merely near it.
  host_.Step(20, 0.05f);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->transform().localScale(), Vector3::One()) << i;
    EXPECT_TRUE(buttons[i]->isEnabled()) << i;
  }
}

// Both effects jump to an offset pose on their first frame and move back at a fixed speed. The
// slide starts at y = 20 - 100 = -80 and covers 500 * 0.1 = 50 in the frame, which gives -30. The
// pop moves 2.0 * 0.1 = 0.2 along the diagonal from 0.5 to 1, or about 0.115 on each axis.
TEST_F(EffectsTest, SlideAndPopInsEaseBackToTheirScenePose) {
  GameObject& slide = Object("slide");
  slide.transform().SetLocalPosition({10.0f, 20.0f, 0.0f});
  auto& pos = slide.AddComponent<Fx_PosAnim>();
  pos.pos_offset = {0.0f, -100.0f, 0.0f};
  pos.pos_dump = 500.0f;
  GameObject& pop = Object("pop");
  auto& scale = pop.AddComponent<Fx_ScaleAnim>();
  scale.scale_initial = 0.5f;
  scale.scale_dump = 2.0f;
  host_.Step(1, 0.1f);
  EXPECT_EQ(slide.transform().localPosition(), Vector3(10.0f, -30.0f, 0.0f));
  EXPECT_EQ(pop.transform().localScale(), Vector3(0.5f, 0.5f, 0.5f) + (Vector3::One() - Vector3(0.5f, 0.5f, 0.5f)).Normalized() * 0.2f);
  // The slide needs one more frame. The pop has about 0.87 to cover at 0.2 a frame, so five frames
  // in all. After that both clear their animation flag.
  host_.Step(10, 0.1f);
  EXPECT_EQ(slide.transform().localPosition(), Vector3(10.0f, 20.0f, 0.0f));
  EXPECT_FALSE(pos.animation);
  EXPECT_EQ(pop.transform().localScale(), Vector3::One());
  EXPECT_FALSE(scale.animation);
}

// No NetworkManager object exists in this test, which is enough for InterfaceOnline to be false.
TEST_F(EffectsTest, OnlineIndicatorsRestWhileOffline) {
  GameObject& globe = Object("globe");
  auto& spin = globe.AddComponent<fx_globe_rotation>();
  spin.rot_speed_mod = 10.0f;
  GameObject& light = Object("light");
  auto& blink = light.AddComponent<ItemGlobeCon>();
  platform::UISprite& sprite = Sprite("dot", light);
  sprite.SetAlpha(1.0f);
  blink.sprite = sprite;
  ASSERT_FALSE(InterfaceOnline());
  host_.Step(1, 0.1f);
  EXPECT_EQ(sprite.alpha(), 0.0f) << "a shown light goes dark in the next frame";
  EXPECT_FLOAT_EQ(spin.rot_speed_mod, 9.0f) << "the spin eases down rather than stopping";
  // Losing a tenth of the speed in each frame, as in the first one, leaves about 9 * 0.9^100 =
  // 0.0002, well under the limit.
  host_.Step(100, 0.1f);
  EXPECT_LT(spin.rot_speed_mod, 0.01f);
}

// With frames of 0.2 s, two make 0.4 s and three make 0.6 s, so the light changes on frames 3 and
// 6. The gathered time starts over at each change: if the extra 0.1 s were carried along, frame 8
// would be lit again.
TEST_F(EffectsTest, OnlineTheLightBlinksEveryHalfSecondAndTheGlobeSpinsUpSmoothly) {
  auto& kit = GameObject::Create("NetworkManager").AddComponent<NetworkManager>();
  kit.status_online = true;
  ASSERT_TRUE(InterfaceOnline());
  GameObject& globe = Object("globe");
  auto& spin = globe.AddComponent<fx_globe_rotation>();
  GameObject& light = Object("light");
  auto& blink = light.AddComponent<ItemGlobeCon>();
  platform::UISprite& sprite = Sprite("dot", light);
  // Fixes the starting state, as the expected list depends on the light being dark at first.
  sprite.SetAlpha(0.0f);
  blink.sprite = sprite;
  std::vector<float> alphas;
  for (int frame = 0; frame < 8; ++frame) {
    host_.Step(1, 0.2f);
    alphas.push_back(sprite.alpha());
  }
  EXPECT_EQ(alphas, (std::vector<float>{0, 0, 1, 1, 1, 0, 0, 0}));
  EXPECT_GT(spin.rot_speed_mod, 0.0f);
  EXPECT_LT(spin.rot_speed_mod, 10.0f) << "the spin rises toward its speed rather than jumping";
}

// The button's object stays active throughout; a sprite alpha of zero alone counts as not shown
// and keeps the second key press from clicking.
TEST_F(EffectsTest, TheBackKeyClicksAShownButtonOnly) {
  GameObject& object = Object("button_back");
  object.AddComponent<platform::UISprite>();
  auto& button = object.AddComponent<platform::UIButton>();
  int clicks = 0;
  button.AddOnClick([&] { ++clicks; });
  object.AddComponent<BackButton>();
  host_.PressKey(platform::KeyCode::Escape);
  host_.Step(2);
  EXPECT_EQ(clicks, 1);
  object.GetComponent<platform::UISprite>()->SetAlpha(0.0f);
  host_.PressKey(platform::KeyCode::Escape);
  host_.Step(2);
  EXPECT_EQ(clicks, 1);
}

// Only active children of the list count as rows. Hiding a row is therefore enough to bring the
// note back, without destroying it.
TEST_F(EffectsTest, TheEmptyListNoteShowsExactlyWhileNoRowIsShown) {
  GameObject& list = Object("list");
  GameObject& note = Object("note");
  GameObject& hidden_template = GameObject::Create("template", list.transform());
  hidden_template.SetActive(false);
  auto& watcher = Object("watcher").AddComponent<EmptyListNote>();
  watcher.list = list;
  watcher.note = note;
  host_.Step();
  EXPECT_TRUE(note.activeSelf()) << "a hidden template is no row";
  GameObject& row = GameObject::Create("row", list.transform());
  host_.Step();
  EXPECT_FALSE(note.activeSelf());
  row.SetActive(false);
  host_.Step();
  EXPECT_TRUE(note.activeSelf());
}

// The mask is created active, so the first check proves that the watcher turns it off. Afterwards
// one of the two watched objects is enough to turn it on.
TEST_F(EffectsTest, TheMaskShowsExactlyWhileAWatchedPopupIs) {
  GameObject& popup = Object("popad");
  GameObject& quit = Object("quitGame");
  GameObject& mask = Object("mask");
  auto& watcher = Object("watcher").AddComponent<PanelMask>();
  watcher.popad = popup;
  watcher.quitGame = quit;
  watcher.mask = mask;
  popup.SetActive(false);
  quit.SetActive(false);
  host_.Step();
  EXPECT_FALSE(mask.activeSelf());
  quit.SetActive(true);
  host_.Step();
  EXPECT_TRUE(mask.activeSelf());
}

// The delay is 0.5 s and the speed 4 a second, or 0.4 for each frame of 0.1 s. The first five
// frames are spent on waiting, and of the next two only one fades, which gives 1 - 0.4 = 0.6. Two
// more frames reach zero, where the whole object is deactivated and not just its sprite.
TEST_F(EffectsTest, ADelayedFadeWaitsThenHidesItsObjectAtZero) {
  GameObject& object = Object("panel");
  platform::UISprite& panel = Sprite("bg", object);
  auto& fade = object.AddComponent<Fx_PanelAlpha2>();
  fade.panel = panel;
  fade.Fade(true, 0.5f, 4.0f);
  host_.Step(5, 0.1f);
  EXPECT_EQ(panel.alpha(), 1.0f);
  host_.Step(2, 0.1f);
  EXPECT_FLOAT_EQ(panel.alpha(), 0.6f);
  host_.Step(5, 0.1f);
  EXPECT_FALSE(object.activeSelf());
}

// The component removes only itself: the object and its label stay, with the text in place.
TEST_F(EffectsTest, AFixedTextIsSetOnceAndTheComponentGoes) {
  GameObject& object = Object("text");
  auto& label = object.AddComponent<platform::UILabel>();
  object.AddComponent<FillText>().text = "Fixed";
  host_.Step(2);
  EXPECT_EQ(label.text(), "Fixed");
  EXPECT_EQ(object.GetComponent<FillText>(), nullptr);
}

TEST_F(EffectsTest, TheGroupButtonOpensAndClosesItsGroupWithItsIcons) {
  GameObject& group = Object("group");
  GameObject& closed_icon = Object("closed");
  GameObject& open_icon = Object("open");
  auto& button = Object("view").AddComponent<ViewGroupButton>();
  button.group = group;
  // Index 0 is the icon of the closed state, index 1 that of the open one.
  button.icon_state = {closed_icon, open_icon};
  // The group is created active, so it is this first frame that closes it and picks the closed
  // icon.
  host_.Step();
  EXPECT_FALSE(group.activeSelf());
  EXPECT_TRUE(closed_icon.activeSelf());
  button.OnCklick();
  EXPECT_TRUE(group.activeSelf());
  EXPECT_TRUE(open_icon.activeSelf());
  EXPECT_FALSE(closed_icon.activeSelf());
  button.Close();
  EXPECT_FALSE(group.activeSelf());
}

}  // namespace
