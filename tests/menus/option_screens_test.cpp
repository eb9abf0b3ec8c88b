// The option screens: the first-run language screen with its wait for a
// location, the settings' language list, the game options as stored and the
// reset of all settings.
#include "menus/menu_game.h"
#include "menus/menu_initial_settings.h"
#include "menu_scene_fixture.h"
#include "platform/runtime/application.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/ui_tree.h"

namespace {

// Separates a button's name from its place. The name is the language index (0 English, 1 Russian,
// 2 Chinese) and decides what is chosen; the place in the column is what the location or the
// system language changes.
class LanguageScreenTest : public MenuSceneTest {
 protected:
  // A first launch; the location, when given, is known from the start.
  void FirstLaunch(const std::string& location = "") {
    // The menus are loaded directly, without the consent scene. A test that needs another system
    // language must set it before this call, as the device copies it here.
    MakeDevice();
    ASSERT_TRUE(host_->LoadScene(kMenusScene));
    // Set after the scene is built but before Settle steps frames, so the screen never runs a
    // frame without the location.
    if (!location.empty()) session().location_code = location;
    Settle();
    ASSERT_EQ(Current(), MenuName::InitialSettingsMenue);
  }
  // The index is part of the object's name, so Offered(1) is Russian wherever that button stands.
  std::string Offered(int index) {
    return LabelText("InitialSettingsMenu/root_LangSelect/" + std::to_string(index) + "/lang_lable");
  }
  // The button at a place in the column, whatever its name now.
  std::string NameAt(size_t index) {
    // With Russian first, place 0 returns "1", since the buttons are renamed while their order in
    // the list stays.
    return platform::FindObjectOfType<MenuInitialSettings>()->buttons[index]->name();
  }
};

// The system language here is English, so Russian can only come first because of the location.
TEST_F(LanguageScreenTest, ALocationInRussiaOffersRussianFirstAndShowsItBeforeAnyChoice) {
  FirstLaunch("RU");
  EXPECT_TRUE(Shown("InitialSettingsMenu/root_LangSelect"));
  EXPECT_EQ(NameAt(0), "1");
  EXPECT_EQ(NameAt(1), "0");
  EXPECT_EQ(Offered(1), "Русский");
  EXPECT_EQ(Offered(0), "English");
  // The title follows the language offered first, even though no choice has been made yet.
  EXPECT_EQ(LabelText("InitialSettingsMenu/lang_title"), "Выберите язык");
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 0) << "nothing is stored before the choice";
  EXPECT_EQ(prefs().GetInt("country_lang_exist"), 1);
}

TEST_F(LanguageScreenTest, AChineseSystemWithoutALocationOffersChineseFirst) {
  // Must come before FirstLaunch, which builds the device from this field.
  system_language_ = "ChineseSimplified";
  FirstLaunch();
  // Long enough for the wait without a location to run out. Only then does the system language
  // decide the order.
  host_->Step(370);
  EXPECT_EQ(NameAt(0), "2");
  EXPECT_EQ(Offered(2), "中文");
  EXPECT_EQ(LabelText("InitialSettingsMenu/lang_title"), "选择语言");
  Click("InitialSettingsMenu/root_LangSelect/2");
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 3);
  EXPECT_EQ(LabelText("MainMenu/button_2p/menu_two_players"), "双人游戏");
}

// The 120 frames are well short of the 370 after which the other tests expect the wait to be over,
// so the change seen here can only come from the location. A single frame is enough for it.
TEST_F(LanguageScreenTest, ALocationArrivingWhileWaitingEndsTheWaitAtOnce) {
  FirstLaunch();
  host_->Step(120);
  EXPECT_TRUE(Shown("InitialSettingsMenu/root_Pending"));
  session().location_code = "US";
  host_->Step();
  EXPECT_FALSE(Shown("InitialSettingsMenu/root_Pending"));
  EXPECT_TRUE(Shown("InitialSettingsMenu/root_LangSelect"));
  EXPECT_EQ(NameAt(0), "0");
}

// Covers an index past the last language, a name that is no number and a negative index. Each must
// fall back to English, stored as 1.
TEST_F(LanguageScreenTest, AButtonNamedOutsideTheLanguagesChoosesEnglish) {
  FirstLaunch("US");
  platform::GameObject& button = *platform::FindObjectOfType<MenuInitialSettings>()->buttons[0];
  for (const char* name : {"7", "x", "-1"}) {
    button.SetName(name);
    // The handler is called directly, so no frame runs and no screen changes between the three
    // names.
    platform::FindObjectOfType<MenuInitialSettings>()->OnButtonLang(button);
    EXPECT_EQ(prefs().GetInt("lang_selected2"), 1) << name;
  }
}

// The stored keys are written out because LaunchReturning would also mark the location request as
// tried, and that missing mark is what opens the language screen here.
TEST_F(MenuSceneTest, AChosenLanguageWithALateLocationClosesTheLanguageScreenInThatLanguage) {
  MakeDevice([](platform::PrefStore& prefs) {
    prefs.SetString("appVersion", "2.0");
    prefs.SetInt("appVersion_upgreaded", 6);
    prefs.SetInt("lang_selected2", 2);
  });
  StartMenus();
  ASSERT_EQ(Current(), MenuName::InitialSettingsMenue) << "no location was tried yet";
  // No button is clicked: when the wait runs out, the screen closes by itself and keeps the stored
  // Russian. Settle then lets the screen change finish.
  host_->Step(370);
  Settle();
  ExpectOnlyScreen("MainMenu");
  EXPECT_EQ(LabelText("MainMenu/button_1p/menu_one_player"), "Один игрок");
}

TEST_F(MenuSceneTest, SettingsOfferEveryLanguageByItsOwnNameAndKeepChinese) {
  // This function runs after the defaults of LaunchReturning, so 3 replaces the stored English.
  LaunchReturning([](platform::PrefStore& prefs) { prefs.SetInt("lang_selected2", 3); });
  ASSERT_EQ(LangInternational::instance()->GetLangCurrent(), LangInternational::LangID::CN_CN);
  Click("MainMenu/button_settings");
  auto* popup = On<platform::UIPopupList>("SettingsMenu/opt_Lang");
  EXPECT_EQ(popup->items(), (std::vector<std::string>{"English", "Русский", "中文"}));
  EXPECT_EQ(popup->value(), "中文");
  // Idle frames with the list on screen: filling it must not write another language back to the
  // session or the store.
  host_->Step(5);
  EXPECT_EQ(LangInternational::instance()->GetLangCurrent(), LangInternational::LangID::CN_CN);
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 3);
  EXPECT_EQ(LabelText("SettingsMenu/settings_title"), "设置");
  // Leaving Chinese and returning to it checks both directions, in the label as well as in the
  // store.
  popup->SetValue("English");
  host_->Step();
  EXPECT_EQ(LabelText("SettingsMenu/settings_title"), "Settings");
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 1);
  popup->SetValue("中文");
  host_->Step();
  EXPECT_EQ(LabelText("SettingsMenu/settings_title"), "设置");
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 3);
}

// Stored numbers map to toggles by name: side -1 is black, and style 1 selects the toggle ending
// in 1. The piece colours and the board have separate keys.
TEST_F(MenuSceneTest, GameOptionsShowTheStoredSideAndStyles) {
  LaunchReturning([](platform::PrefStore& prefs) {
    prefs.SetInt("opt_side", -1);
    prefs.SetInt("st_style", 1);
    prefs.SetInt("style_board", 1);
  });
  Click("MainMenu/button_1p");
  EXPECT_TRUE(On<platform::UIToggle>("GameMenu/opt_side_black")->value());
  EXPECT_FALSE(On<platform::UIToggle>("GameMenu/opt_side_random")->value());
  EXPECT_TRUE(On<platform::UIToggle>("GameMenu/opt_colour_set_1")->value());
  EXPECT_TRUE(On<platform::UIToggle>("GameMenu/opt_board_style_1")->value());
  // All sides are open in one-player mode. A successful Clickable is itself a click, so random has
  // already been clicked once before the next line clicks it again.
  EXPECT_TRUE(Clickable("GameMenu/opt_side_random"));
  Click("GameMenu/opt_side_random");
  EXPECT_EQ(session().opt_side, 0);
  Click("GameMenu/button_back");
  ExpectOnlyScreen("MainMenu");
  EXPECT_EQ(prefs().GetInt("opt_side"), 0);
}

// Every key goes, including the version and the tried location, so the next start finds the same
// empty store as a new device.
TEST_F(MenuSceneTest, ResetSettingsMakesTheNextLaunchAFirstLaunch) {
  LaunchReturning();
  Click("MainMenu/button_settings");
  Click("SettingsMenu/button_reset");
  EXPECT_EQ(prefs().size(), 0u);
  EXPECT_EQ(session().lang_selected, 1) << "the running session keeps its values";
  // The second device uses the same folder, which is cleared only in SetUp and TearDown. The
  // emptied store is therefore what the new run reads.
  MakeDevice();
  StartMenus();
  ExpectOnlyScreen("InitialSettingsMenu");
}

// The launch is spelled out because the orientation has to be changed between making the device
// and loading the menus.
TEST_F(MenuSceneTest, TheMainScreenTurnsTheScreenToLandscape) {
  MakeDevice([](platform::PrefStore& prefs) {
    prefs.SetString("appVersion", "2.0");
    prefs.SetInt("appVersion_upgreaded", 6);
    prefs.SetInt("lang_selected2", 1);
    prefs.SetInt("location_request_tried", 1);
  });
  // Portrait first, so that landscape at the end must come from the menus and not from the
  // starting state.
  platform::Screen::SetOrientation(platform::ScreenOrientation::Portrait);
  StartMenus();
  EXPECT_EQ(platform::Screen::orientation(), platform::ScreenOrientation::LandscapeLeft);
}

// Uses taps at a screen position, which go to whatever lies on top there, unlike clicks by path.
// The same point is tapped twice: the first-entry panel takes the first tap, and the button gets
// the second.
TEST_F(MenuSceneTest, ATapOnAButtonOnScreenReachesItThroughThePanelsAbove) {
  LaunchReturning();
  const platform::Vector2 button = platform::ui::WidgetScreenCenter("UI Root/MainMenu/button_1p");
  host_->Tap(button);
  host_->Step(2);
  Settle();
  ExpectOnlyScreen("MainMenu") ;
  EXPECT_FALSE(Shown("tapToPlay")) << "the first tap dismisses the first-entry panel";
  host_->Tap(button);
  host_->Step(2);
  Settle();
  ExpectOnlyScreen("GameMenu");
}

TEST_F(MenuSceneTest, TheDoubleTapToggleInItsOwnPanelIsDrawnAboveTheScreen) {
  LaunchReturning();
  // The panel has to go first, since the tap at the end would otherwise land on it instead of the
  // toggle.
  Click("tapToPlay/button_tap");
  Click("MainMenu/button_settings");
  // Finds the tree node of the object and asks it for the widget's draw key; a greater key is
  // drawn above a smaller one. An object that is not in the tree fails the test without stopping
  // it, so an empty key is returned.
  auto key_of = [](const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
    for (const platform::UITreeNode& node : platform::WalkInterfaces()) {
      if (node.object == object) return node.KeyOf(*object->GetComponent<platform::UIWidget>());
    }
    ADD_FAILURE() << path << " is not drawn";
    return platform::UIWidget::DrawKey{};
  };
  EXPECT_GT(key_of("SettingsMenu/spr_DoubleCklick/opt_DoubleCklick"), key_of("SettingsMenu/background"));
  auto* toggle = On<platform::UIToggle>("SettingsMenu/spr_DoubleCklick/opt_DoubleCklick");
  // The order is also checked through input: a tap at the toggle's centre must reach the toggle
  // and not the background under it.
  host_->Tap(platform::ui::WidgetScreenCenter("UI Root/SettingsMenu/spr_DoubleCklick/opt_DoubleCklick"));
  host_->Step(2);
  EXPECT_TRUE(toggle->value());
}

// The rows of the open list must be fully opaque, or the settings under them would show through.
TEST_F(MenuSceneTest, TheOpenLanguageListHidesTheSettingsBehindIt) {
  LaunchReturning();
  Click("MainMenu/button_settings");
  auto* popup = On<platform::UIPopupList>("SettingsMenu/opt_Lang");
  ASSERT_NE(popup, nullptr);
  popup->Open();
  int rows = 0;
  for (const platform::UIDrawItem& item : platform::BuildDrawList()) {
    // The rows are the sprites in the draw list that belong to no widget; everything else is
    // skipped.
    if (item.widget != nullptr || item.kind != platform::UIDrawItem::Kind::Sprite) continue;
    ++rows;
    EXPECT_FLOAT_EQ(item.color.a, 1.0f) << "row " << rows;
  }
  // One row for each language. The count also makes sure that the loop above has checked
  // something.
  EXPECT_EQ(rows, 3);
  popup->Close();
}

// The option toggles of the game options in each language: every label fits the
// bar right of its checkbox.
class OptionLabelsTest : public MenuSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(OptionLabelsTest, EveryToggleLabelFitsBesideItsCheckbox) {
  const int stored_language = GetParam();
  // Replaces the English default with the case's language before the menus load, so the labels are
  // already built in that language.
  LaunchReturning([&](platform::PrefStore& prefs) { prefs.SetInt("lang_selected2", stored_language); });
  Click("MainMenu/button_2p");
  host_->Step();
  for (const char* id : {"side_random", "side_white", "side_black", "colour_set_0", "colour_set_1", "colour_set_2",
                         "board_style_0", "board_style_1", "pieces_style_0", "pieces_style_1"}) {
    // A label has the same name as its option without the prefix: for side_white it is
    // GameMenu/opt_side_white/side_white, with the checkbox beside it as "box".
    const std::string bar = std::string("GameMenu/opt_") + id;
    const auto* label = On<platform::UILabel>(bar + "/" + id);
    const auto* box = On<platform::UISprite>(bar + "/box");
    ASSERT_NE(label, nullptr) << id;
    ASSERT_NE(box, nullptr) << id;
    // Compares the width the text takes after fitting with the width of the label itself.
    EXPECT_LE(label->Fitted().size.x, static_cast<float>(label->width())) << id << ": " << label->text();
    EXPECT_EQ(label->alignment(), platform::UIAlignment::Left) << id;
    // Positions are centres, so half the width leads to an edge. A label at 40 with width 100
    // starts at -10; a box at -30 with width 28 ends at -16, so the two do not overlap. Touching
    // edges are accepted.
    const float label_left = label->transform().localPosition().x - static_cast<float>(label->width()) / 2.0f;
    const float box_right = box->transform().localPosition().x + static_cast<float>(box->width()) / 2.0f;
    EXPECT_GE(label_left, box_right) << id;
  }
}

// The values are the stored numbers, from 1. StoredLanguageName subtracts 1 to find the name, so a
// new value also needs an entry in its list.
INSTANTIATE_TEST_SUITE_P(Languages, OptionLabelsTest, ::testing::Values(1, 2, 3), StoredLanguageName);

}  // namespace
