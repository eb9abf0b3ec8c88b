// Walks through the menus with scripted clicks, from the first launch to every
// game mode and back.
#include "game_screen/play_menu_manager.h"
#include "menus/menu_ai.h"
#include "menu_scene_fixture.h"
#include "platform/runtime/application.h"
#include "platform/runtime/audio.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "rules/chess_manager.h"
#include "services/vireo_sdk.h"

namespace {

using Walk = MenuSceneTest;

// Written out step by step instead of through FirstLaunchToMain, because the states between the
// clicks are what is checked here. The helper also picks English, while this walk picks Russian to
// show that the choice reaches the main screen.
TEST_F(Walk, FirstLaunchGoesThroughConsentAndTheLanguageScreenToTheMainScreen) {
  MakeDevice();
  ASSERT_TRUE(host_->LoadScene(kConsentScene));
  WaitForScene(kMenusScene);
  Settle();
  // The consent scene hands over to the menus by itself, without a click. By then an answer must
  // be in the store.
  EXPECT_FALSE(prefs().GetString("user_consent_acceptance").empty());

  // No language chosen and no location yet: the language screen waits for one.
  ExpectOnlyScreen("InitialSettingsMenu");
  // The first-entry panel lies over a screen and is not in the list that ExpectOnlyScreen checks,
  // so it needs its own expectation.
  EXPECT_TRUE(Shown("tapToPlay"));
  EXPECT_FALSE(Shown("panel_RateGame"));
  // Before any language is chosen the labels show their English scene texts.
  EXPECT_EQ(LabelText("tapToPlay/tap_to_play"), "Tap to play");
  EXPECT_EQ(LabelText("InitialSettingsMenu/root_Pending/lang_pending"), "Looking for your location");
  // The tap removes the panel but does not end the wait: with no location known, the pending part
  // stays and the buttons stay hidden.
  Click("tapToPlay/button_tap");
  EXPECT_FALSE(Shown("tapToPlay"));
  EXPECT_TRUE(Shown("InitialSettingsMenu/root_Pending"));
  EXPECT_FALSE(Shown("InitialSettingsMenu/root_LangSelect"));
  EXPECT_EQ(prefs().GetInt("location_request_tried"), 1);

  // After 6 s the choice shows, English first for an English system.
  host_->Step(370);
  EXPECT_TRUE(Shown("InitialSettingsMenu/root_LangSelect"));
  EXPECT_EQ(LabelText("InitialSettingsMenu/root_LangSelect/0/lang_lable"), "English");
  EXPECT_EQ(LabelText("InitialSettingsMenu/root_LangSelect/1/lang_lable"), "Русский");
  EXPECT_EQ(LabelText("InitialSettingsMenu/lang_title"), "Choose your language");

  // Buttons are named by a language index from 0, while the store counts from 1. Button "1" is
  // Russian and is therefore stored as 2.
  Click("InitialSettingsMenu/root_LangSelect/1");
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 2);
  EXPECT_EQ(Current(), MenuName::MainMenu);
  ExpectOnlyScreen("MainMenu");
  EXPECT_EQ(LabelText("MainMenu/button_1p/menu_one_player"), "Один игрок");
  EXPECT_EQ(LabelText("MainMenu/lbl_gameversion"), "2.85");
}

// The longest walk: options set on two screens must reach the session and the game scene, and the
// language must survive the way back to newly built menus.
TEST_F(Walk, OnePlayerByLevelStartsTheGameAndTheGameReturnsToTheMainScreen) {
  FirstLaunchToMain();
  ExpectOnlyScreen("MainMenu");
  EXPECT_FALSE(Shown("MainMenu/button_1p/loadGameIcon"));
  Click("MainMenu/button_1p");
  ExpectOnlyScreen("GameMenu");
  Click("GameMenu/opt_side_black");
  Click("GameMenu/opt_colour_set_2");
  Click("GameMenu/button_forward");
  ExpectOnlyScreen("AIMenu");
  EXPECT_TRUE(Shown("AIMenu/optBox_ai_default"));
  EXPECT_FALSE(Shown("AIMenu/optBox_ai_online"));
  // The device has no server behind it, so the online box shows its pending form while the level
  // box is the one in use.
  EXPECT_TRUE(Shown("AIMenu/optBox_ai_online_pending"));
  // Clickable makes a real click attempt through the same call as Click. Here the attempt is
  // refused, so it leaves the mode as it was.
  EXPECT_FALSE(Clickable("AIMenu/opt_aiMode_online")) << "the rating engine cannot be chosen offline";

  // The slider holds a position rather than a level, so level 7 is converted first. Setting the
  // value skips the pointer, and the next frame brings the label up to date.
  On<platform::UISlider>("AIMenu/optBox_ai_default/opt_ai_default")->SetValue(MenuAI::LevelToSlider(7));
  host_->Step();
  EXPECT_EQ(LabelText("AIMenu/optBox_ai_default/lable_opt_ai_default"), "7");
  Click("AIMenu/button_forward");
  WaitForScene(kGameScene);
  EXPECT_EQ(session().game_mode, GameMode::OneP);
  EXPECT_EQ(session().defauilt_ai_level, 7);
  // opt_side is the chosen option and side is what the game plays with. Black is -1 in both,
  // whereas the random option is 0 in opt_side.
  EXPECT_EQ(session().opt_side, -1);
  EXPECT_EQ(session().side, -1);
  EXPECT_EQ(session().style, 2);
  EXPECT_EQ(prefs().GetInt("opt_side"), -1);
  EXPECT_NE(platform::FindObjectOfType<ChessManager>(), nullptr);

  // Leaving the game from its screen loads the menus again, without the first-entry panel.
  PlayMenuManager* game_screen = platform::FindObjectOfType<PlayMenuManager>();
  // A fatal check, since the pointer is used on the next line.
  ASSERT_NE(game_screen, nullptr);
  game_screen->OnButtonExit();
  // The way back gets 600 frames instead of the default 200.
  WaitForScene(kMenusScene, 600);
  Settle();
  ExpectOnlyScreen("MainMenu");
  EXPECT_FALSE(Shown("tapToPlay"));
  EXPECT_EQ(LabelText("MainMenu/button_1p/menu_one_player"), "One player");

  // The labels of the new menus follow a language change at once too.
  Click("MainMenu/button_settings");
  // The list is set by the text of an item, which is the language's own name, not by an index.
  On<platform::UIPopupList>("SettingsMenu/opt_Lang")->SetValue("Русский");
  host_->Step();
  EXPECT_EQ(LabelText("SettingsMenu/settings_title"), "Настройки");
  EXPECT_EQ(LabelText("SettingsMenu/button_back/back"), "Назад");
}

// The server's offer is imitated by writing the session fields directly. They are set before the
// AI screen opens, so it comes up without its pending box.
TEST_F(Walk, OnePlayerByRatingWhileTheServerOffersItsEngine) {
  FirstLaunchToMain();
  session().registered = true;
  session().engine_shredder_ok = 1;
  Click("MainMenu/button_1p");
  Click("GameMenu/button_forward");
  ExpectOnlyScreen("AIMenu");
  EXPECT_FALSE(Shown("AIMenu/optBox_ai_online_pending"));
  Click("AIMenu/opt_aiMode_online");
  host_->Step();
  EXPECT_TRUE(session().use_ai_online);
  EXPECT_TRUE(Shown("AIMenu/optBox_ai_online"));
  EXPECT_FALSE(Shown("AIMenu/optBox_ai_default"));

  // The middle of the slider gives 1625. The button then adds 10, so the session must hold 1635,
  // which also shows that the button starts from the slider's value.
  On<platform::UISlider>("AIMenu/optBox_ai_online/opt_ai_online")->SetValue(0.5f);
  host_->Step();
  EXPECT_EQ(LabelText("AIMenu/optBox_ai_online/lable_opt_opt_ai_online"), "1625 elo");
  Click("AIMenu/optBox_ai_online/button_eloPlus10");
  host_->Step();
  EXPECT_EQ(session().ai_elo, 1635);
  Click("AIMenu/button_forward");
  WaitForScene(kGameScene);
  // Read again in the game scene, because the choice has to survive the scene change.
  EXPECT_TRUE(session().use_ai_online);
  EXPECT_EQ(session().ai_elo, 1635);
}

// Black is stored as the side beforehand, so the test shows that two-player mode overrides a
// stored option and does not merely start from a default of white.
TEST_F(Walk, TwoPlayersPlayWhiteAndChooseTheTimeControlBeforeTheGame) {
  FirstLaunchToMain([](platform::PrefStore& prefs) { prefs.SetInt("opt_side", -1); });
  Click("MainMenu/button_2p");
  ExpectOnlyScreen("GameMenu");
  EXPECT_TRUE(On<platform::UIToggle>("GameMenu/opt_side_white")->value());
  EXPECT_FALSE(On<platform::UIToggle>("GameMenu/opt_side_black")->value());
  // Black is locked in this mode: the click is refused and the sprite is drawn at half alpha to
  // show it.
  EXPECT_FALSE(Clickable("GameMenu/opt_side_black"));
  EXPECT_FLOAT_EQ(On<platform::UISprite>("GameMenu/opt_side_black")->alpha(), 0.5f);
  Click("GameMenu/button_forward");
  ExpectOnlyScreen("TimeControlMenu");
  // Going back and forward again checks that the time control can be entered a second time and
  // still leads to the game.
  Click("TimeControlMenu/button_back");
  ExpectOnlyScreen("GameMenu");
  Click("GameMenu/button_forward");
  Click("TimeControlMenu/button_forward");
  WaitForScene(kGameScene);
  EXPECT_EQ(session().game_mode, GameMode::TwoP);
  EXPECT_EQ(session().side, 1);
}

// The stored mode alone brings up the icon, and only on the button of that mode. One click then
// leads to the game without the option screens in between.
TEST_F(Walk, ASavedOnePlayerGameIsContinuedStraightFromTheMainScreen) {
  LaunchReturning([](platform::PrefStore& prefs) { prefs.SetString("savegame_mode", "OneP"); });
  EXPECT_TRUE(Shown("MainMenu/button_1p/loadGameIcon"));
  EXPECT_FALSE(Shown("MainMenu/button_2p/loadGameIcon"));
  // Click goes by object path, so the first-entry panel of this launch need not be dismissed
  // first, as it would be for a tap on the screen.
  Click("MainMenu/button_1p");
  EXPECT_EQ(session().game_mode, GameMode::Loaded);
  WaitForScene(kGameScene);
}

TEST_F(Walk, TheReplayListSaysWhenNoGameIsSavedAndGoesBack) {
  FirstLaunchToMain();
  Click("MainMenu/button_replays");
  EXPECT_EQ(session().game_mode, GameMode::PGNPLAYER);
  ExpectOnlyScreen("MenuReplay");
  // One more frame after the screen has settled, before the empty list's message is read.
  host_->Step();
  EXPECT_TRUE(Shown("MenuReplay/replays_none"));
  EXPECT_EQ(LabelText("MenuReplay/replays_none"), "No saved games");
  // Each pair names an icon object and the sprite it must use. HasImage is checked as well,
  // because a correct sprite name does not prove that there is a picture to draw.
  for (const auto& [button, arrow] : {std::pair{"MenuReplay/button_slot_prev/icon", "gfx_arrow_back"},
                                     std::pair{"MenuReplay/button_slot_next/icon", "gfx_arrow_next"}}) {
    const platform::UISprite* icon = On<platform::UISprite>(button);
    ASSERT_NE(icon, nullptr) << button;
    EXPECT_EQ(icon->spriteName(), arrow);
    EXPECT_TRUE(icon->HasImage()) << "drawn as the arrow's glyph";
  }
  Click("MenuReplay/button_back");
  ExpectOnlyScreen("MainMenu");
}

// Two kinds of effect are told apart: what changes while the screen is open, and what is found in
// the store after it has closed.
TEST_F(Walk, SettingsChangeAtOnceAreStoredOnCloseAndLeadToTheProfile) {
  FirstLaunchToMain();
  Click("MainMenu/button_settings");
  ExpectOnlyScreen("SettingsMenu");
  EXPECT_EQ(VireoSdk::S().interstitials_requested, 1);
  EXPECT_EQ(LabelText("SettingsMenu/opt_Lang/value"), "English");

  On<platform::UISlider>("SettingsMenu/opt_soundVolume")->SetValue(0.25f);
  host_->Step();
  // The volume is read from the listener, not from the slider, to show that the change is heard
  // before the settings close.
  EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0.25f);

  // The move check starts switched off. This click turns it on, which dims the double-click option
  // to half alpha and locks it. The second click turns it off and frees the option again, so 0 is
  // stored at the end.
  Click("SettingsMenu/opt_CheckMoves");
  host_->Step();
  EXPECT_FLOAT_EQ(On<platform::UIPanel>("SettingsMenu/spr_DoubleCklick")->alpha(), 0.5f);
  EXPECT_FALSE(Clickable("SettingsMenu/spr_DoubleCklick/opt_DoubleCklick"));
  Click("SettingsMenu/opt_CheckMoves");
  host_->Step();
  EXPECT_FLOAT_EQ(On<platform::UIPanel>("SettingsMenu/spr_DoubleCklick")->alpha(), 1.0f);
  // A single click on an option that is off, so 1 is expected in the store later.
  Click("SettingsMenu/spr_DoubleCklick/opt_DoubleCklick");

  On<platform::UIPopupList>("SettingsMenu/opt_Lang")->SetValue("Русский");
  host_->Step();
  EXPECT_EQ(LabelText("SettingsMenu/settings_title"), "Настройки");
  // Read while the settings are still open: the language is stored at once and does not wait for
  // the screen to close.
  EXPECT_EQ(prefs().GetInt("lang_selected2"), 2);

  Click("SettingsMenu/button_profile");
  ExpectOnlyScreen("ProfileMenu");
  EXPECT_FALSE(Shown("ProfileMenu/button_back")) << "the profile from the settings only goes on";
  Click("ProfileMenu/button_forward");
  ExpectOnlyScreen("SettingsMenu");
  Click("SettingsMenu/button_back");
  ExpectOnlyScreen("MainMenu");
  EXPECT_FLOAT_EQ(prefs().GetFloat("pref_soundVolume"), 0.25f);
  EXPECT_EQ(prefs().GetInt("pref_doubleCklick"), 1);
  EXPECT_EQ(prefs().GetInt("pref_checkMoves"), 0);
  EXPECT_EQ(LabelText("MainMenu/button_1p/menu_one_player"), "Один игрок");
}

// The panel's "no" must leave the app running with nothing pending, so the exit is asked for a
// second time before it is confirmed.
TEST_F(Walk, ExitAsksFirstAndQuitsOnceTheMainScreenHasClosed) {
  FirstLaunchToMain();
  Click("MainMenu/button_exit");
  EXPECT_TRUE(Shown("ExitPanel"));
  Click("ExitPanel/button_no");
  EXPECT_FALSE(Shown("ExitPanel"));
  EXPECT_FALSE(host_->quit());
  Click("MainMenu/button_exit");
  // ClickPath is called directly, with the root written out, because Click would first step frames
  // until the menus rest. This way the 60 frames below cover the whole time from the confirmation
  // to the quit.
  ASSERT_TRUE(platform::ui::ClickPath("UI Root/ExitPanel/button_yes"));
  EXPECT_TRUE(host_->RunUntil([&] { return host_->quit(); }, 60));
}

// The profile has a back button when it is reached on the way to an online game, unlike when it is
// opened from the settings. Back must lead to the time control, the screen it came from, and not
// to the main screen.
TEST_F(Walk, BackFromTheProfileReachedFromTheTimeControlReturnsThere) {
  FirstLaunchToMain();
  Click("MainMenu/button_online");
  ExpectOnlyScreen("GameMenu");
  Click("GameMenu/button_forward");
  ExpectOnlyScreen("TimeControlMenu");
  Click("TimeControlMenu/button_forward");
  ExpectOnlyScreen("ProfileMenu");
  EXPECT_TRUE(Shown("ProfileMenu/button_back"));
  Click("ProfileMenu/button_back");
  ExpectOnlyScreen("TimeControlMenu");
}

}  // namespace
