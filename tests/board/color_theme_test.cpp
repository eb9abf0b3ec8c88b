// The game screen's colour theme: which table and which element a tinted
// element takes by colour set, local side and opponent mark, and the state
// colours of its background button.
#include <gtest/gtest.h>

#include "board/color_item.h"
#include "board/color_manager.h"
#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/resources.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_root.h"
#include "session/session_manager.h"

using platform::Color;
using platform::GameObject;

namespace {

// Builds just what theming needs, without the game scene: a tagged system object with the manager,
// the authored colour tables, and a UI root to hang the elements on.
class ColorThemeTest : public ::testing::Test {
 protected:
  ColorThemeTest() : scope_(host_.context()) {
    GameObject& system = GameObject::Create("_System");
    system.SetTag("_System");
    theme_ = &system.AddComponent<ColorManager>();
    const auto text = platform::Resources::LoadText("board/theme_colours.txt");
    // The null check comes first, so a missing resource fails the expectation instead of being
    // dereferenced. EXPECT is used because GoogleTest's fatal ASSERT macros return from the
    // function and cannot stand in a constructor.
    EXPECT_TRUE(text && theme_->LoadTables(*text));
    root_ = &GameObject::Create("UI Root");
    root_->AddComponent<platform::UIRoot>();
  }

  // Creates a child object holding one widget and returns the widget; the scene owns the object.
  template <class W>
  W& Widget(const char* name, platform::Transform& parent) {
    return GameObject::Create(name, parent).AddComponent<W>();
  }

  // An element with every widget the theme colours.
  ColorItem& FullItem(bool opponent) {
    GameObject& element = GameObject::Create("element", root_->transform());
    ColorItem& item = element.AddComponent<ColorItem>();
    item.opponent = opponent;
    item.lable = Widget<platform::UILabel>("label", element.transform());
    item.icon = Widget<platform::UISprite>("icon", element.transform());
    item.glow = Widget<platform::UISprite>("glow", element.transform());
    item.background_detailes = Widget<platform::UISprite>("detail", element.transform());
    item.background_master = Widget<platform::UISprite>("master", element.transform());
    // Two entries, so that a test can look at the second one and prove that the whole list is
    // coloured.
    item.vignetting = {&Widget<platform::UISprite>("vignette_L", element.transform()),
                       &Widget<platform::UISprite>("vignette_R", element.transform())};
    item.vignetting_2 = Widget<platform::UISprite>("vignette_2", element.transform());
    return item;
  }

  // The host must stay declared before the scope: members are built in this order, the scope needs
  // the host's context, and it is destroyed before the host is.
  platform::HeadlessHost host_;
  platform::CurrentContextScope scope_;
  ColorManager* theme_ = nullptr;
  GameObject* root_ = nullptr;
};

// Side, colour set and opponent mark go in; the table's side and the index into it are expected
// out.
struct ThemeCase {
  const char* name;
  int local_side;
  int colour_set;
  bool opponent;
  // True when exactly one of "local side is white" and "marked as opponent" holds: white's own
  // elements and black's opponent elements share the white tables.
  bool white_theme;
  // Not the colour set's own number: sets 0 and 1 read entries 1 and 0, while set 2 reads entry 2.
  int index;
};

void PrintTo(const ThemeCase& c, std::ostream* os) { *os << c.name; }

class ThemeByCaseTest : public ColorThemeTest, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(ThemeByCaseTest, ElementTakesItsSidesTableAtTheColourSetsIndex) {
  const ThemeCase& c = GetParam();
  // Side and colour set live in the shared session state and must be in place before ColoriseItem,
  // which takes the element alone.
  SessionManager::SetSide(c.local_side);
  SessionManager::S().style = c.colour_set;
  ColorItem& item = FullItem(c.opponent);
  theme_->ColoriseItem(item);
  const size_t i = static_cast<size_t>(c.index);
  const auto& t = *theme_;
  EXPECT_EQ(item.lable->color(), (c.white_theme ? t.white_lable : t.black_lable)[i]);
  EXPECT_EQ(item.lable->effectColor(), (c.white_theme ? t.white_lable_outline : t.black_lable_outline)[i]);
  EXPECT_EQ(item.glow->color(), (c.white_theme ? t.white_glow : t.black_glow)[i]);
  EXPECT_EQ(item.background_detailes->color(),
            (c.white_theme ? t.white_babckground_detailes : t.black_babckground_detailes)[i]);
  EXPECT_EQ(item.background_master->color(), (c.white_theme ? t.white_background_master : t.black_background_master)[i]);
  EXPECT_EQ(item.vignetting[1]->color(), (c.white_theme ? t.white_vignetting : t.black_vignetting)[i]);
  // This table has no white and black versions, so the expected colour depends on the index alone.
  EXPECT_EQ(item.vignetting_2->color(), t.vignetting_2[i]);
  const Color icon = (c.white_theme ? t.white_icon : t.black_icon)[i];
  // The icon takes red, green and blue from the table but its alpha from the element's opaque
  // value, which is 1 unless set.
  EXPECT_EQ(item.icon->color(), (Color{icon.r, icon.g, icon.b, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeByCaseTest,
                         ::testing::Values(ThemeCase{"WhiteColourSet0", 1, 0, false, true, 1},
                                           ThemeCase{"WhiteColourSet0Opponent", 1, 0, true, false, 1},
                                           ThemeCase{"BlackColourSet1", -1, 1, false, false, 0},
                                           ThemeCase{"BlackColourSet1Opponent", -1, 1, true, true, 0},
                                           ThemeCase{"WhiteColourSet2", 1, 2, false, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColorThemeTest, IconTakesTheThemeColourWithItsOwnAlpha) {
  SessionManager::SetSide(1);
  ColorItem& item = FullItem(false);
  item.opaque = 0.5f;
  theme_->ColoriseItem(item);
  // Entry 1 is the one that colour set 0 reads; the test leaves the colour set at its default.
  const Color expected = theme_->white_icon[1];
  EXPECT_EQ(item.icon->color(), (Color{expected.r, expected.g, expected.b, 0.5f}));
}

TEST_F(ColorThemeTest, BackgroundButtonTakesStateColoursFromItsNewColour) {
  SessionManager::SetSide(1);
  // Each pass builds a fresh element, so the second button holds no colours left over from the
  // first.
  for (bool collider : {true, false}) {
    ColorItem& item = FullItem(false);
    platform::UIButton& button = item.background_master->gameObject().AddComponent<platform::UIButton>();
    button.SetPressAreaEnabled(collider);
    // Read before theming, because a button with its press area off has to keep this normal
    // colour.
    const Color normal_before = button.defaultColor();
    theme_->ColoriseItem(item);
    const Color k = theme_->white_background_master[1];
    if (collider) {
      EXPECT_EQ(button.defaultColor(), k);
    } else {
      EXPECT_EQ(button.defaultColor(), normal_before) << "only the disabled colour changes";
      // A button that cannot be pressed shows its disabled colour, so that is where the theme
      // colour goes, at half alpha.
      EXPECT_EQ(button.disabledColor, (Color{k.r, k.g, k.b, 0.5f}));
    }
    // Hover and pressed darken the colour in both passes and keep its alpha: a channel of 0.5
    // becomes 0.45 and 0.4.
    EXPECT_EQ(button.hover, (Color{k.r * 0.9f, k.g * 0.9f, k.b * 0.9f, k.a}));
    EXPECT_EQ(button.pressedColor, (Color{k.r * 0.8f, k.g * 0.8f, k.b * 0.8f, k.a}));
  }
}

TEST_F(ColorThemeTest, ElementWithoutWidgetsIsLeftAloneQuietly) {
  GameObject& element = GameObject::Create("bare", root_->transform());
  ColorItem& item = element.AddComponent<ColorItem>();
  platform::LogCapture log;
  theme_->ColoriseItem(item);
  // A list with an empty entry differs from an empty list: the loop over it has to skip the null.
  item.vignetting = {nullptr};
  theme_->ApplyColors(item, -1);
  // Reaching this line shows that nothing crashed; the empty log shows that unset widgets are
  // normal and not reported.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ColorThemeTest, ElementsOwnButtonGreysOutByItsNormalColour) {
  GameObject& element = GameObject::Create("button", root_->transform());
  auto& sprite = element.AddComponent<platform::UISprite>();
  // The sprite is coloured before the button is added, since this is the colour expected back, at
  // half alpha, as the disabled one.
  sprite.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  auto& button = element.AddComponent<platform::UIButton>();
  element.AddComponent<ColorItem>();
  // The element's own first frame does the work; the test does not call the manager.
  host_.Step();
  EXPECT_EQ(button.disabledColor, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(ColorThemeTest, ElementColoursItselfWhenItFirstRuns) {
  // The side must be set before the first frame, because the element picks its table then.
  SessionManager::SetSide(-1);
  ColorItem& item = FullItem(false);
  host_.Step();
  EXPECT_EQ(item.glow->color(), theme_->black_glow[1]);
}

TEST(ColorTables, AuthoredTextMustHoldEveryTableWhole) {
  // A bare manager with empty tables and no scene, so a colour written by a refused text would
  // show up.
  ColorManager theme;
  // The line is well formed but gives one colour of one table, so it is refused for what is
  // absent; the next text is refused for its form.
  EXPECT_FALSE(theme.LoadTables("white_lable = 1 2 3 255\n"));
  EXPECT_FALSE(theme.LoadTables("not a colour line\n"));
  // The refused text named this very table, so a loader that stored values while still reading
  // would be caught here.
  EXPECT_EQ(theme.white_lable[0], Color{}) << "a refused text changes nothing";
}

}  // namespace
