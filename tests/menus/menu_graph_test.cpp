// The menu graph's own rules: the rate prompt, navigation while a change runs,
// the automatic-matching screens, the play-request popups, delayed game loads,
// dead ends of the table and the consent button.
#include "menus/fx_panel_alpha.h"
#include "menu_scene_fixture.h"
#include "platform/ui/ui_panel.h"

namespace {

using Graph = MenuSceneTest;

// A store from an earlier run of the prompt's answer, and a session with enough
// good results for the prompt to be due.
void PromptDue() {
  SessionManager::S().wins = 5;
  // No waiting time, so the prompt is due at once.
  SessionManager::S().rate_notification_period = 0.0f;
}

// An answer to the prompt and what it leaves in the store. Only 0 allows the prompt to come back;
// 1 and -1 both end it.
struct RateCase {
  const char* button;
  int done;           // "rate_notification_done" afterwards
  bool stamp_stored;  // "later" stores the time of the answer
};
void PrintTo(const RateCase& c, std::ostream* os) { *os << c.button; }

class RatePromptTest : public MenuSceneTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RatePromptTest, EachAnswerIsRecordedAndOpensTheMainScreen) {
  LaunchReturning({}, PromptDue);
  EXPECT_TRUE(Shown("panel_RateGame"));
  // The prompt stands alone: the main screen opens only after an answer.
  ExpectOnlyScreen("none");
  Click(std::string("panel_RateGame/") + GetParam().button);
  EXPECT_FALSE(Shown("panel_RateGame"));
  ExpectOnlyScreen("MainMenu");
  EXPECT_EQ(prefs().GetInt("rate_notification_done"), GetParam().done);
  EXPECT_EQ(prefs().HasKey("rate_notification_timestamp"), GetParam().stamp_stored);

  // Once the waiting period has passed, a later launch asks again only after "later".
  LaunchReturning({}, [] {
    PromptDue();
    // A negative period counts as passed even for an answer stored a moment ago, so the test need
    // not wait for real time to go by.
    SessionManager::S().rate_notification_period = -1.0e6f;
  });
  EXPECT_EQ(Shown("panel_RateGame"), GetParam().done == 0);
}

// Cuts the seven characters of "button_" from the name, which leaves "rate", "never" and "later"
// as test names.
INSTANTIATE_TEST_SUITE_P(Answers, RatePromptTest,
                         ::testing::Values(RateCase{"button_rate", 1, false}, RateCase{"button_never", -1, false},
                                           RateCase{"button_later", 0, true}),
                         [](const auto& info) { return std::string(info.param.button).substr(7); });

// The session is made ready for the prompt after the scene is loaded but before it settles. The
// language question must still win, although the prompt would be due.
TEST_F(Graph, TheFirstLaunchAsksForTheLanguageRatherThanARating) {
  MakeDevice();
  ASSERT_TRUE(host_->LoadScene(kMenusScene));
  PromptDue();
  Settle();
  ExpectOnlyScreen("InitialSettingsMenu");
  EXPECT_FALSE(Shown("panel_RateGame"));
}

// The three calls come without a frame between them. Only the first takes effect; the other two
// are dropped and not queued, as the game menu would not be the final screen otherwise.
TEST_F(Graph, NavigationWaitsWhileAScreenChangeRuns) {
  LaunchReturning();
  manager()->OnButton_1P();
  manager()->OnButton_Settings();
  manager()->OnButton_Back();
  Settle();
  ExpectOnlyScreen("GameMenu");
  EXPECT_EQ(session().game_mode, GameMode::OneP);
  // Half-way through the opening fade of the next screen the buttons still wait.
  manager()->OnButton_Next();
  host_->Step(2);
  manager()->OnButton_Back();
  Settle();
  ExpectOnlyScreen("AIMenu");
}

// The load is armed but still some time away. Leaving the main screen in the meantime would start
// a change that the load then cuts off, so the call must not even begin a transition.
TEST_F(Graph, NavigationWaitsOnceADelayedGameLoadIsArmed) {
  LaunchReturning();
  manager()->AutomachStartGame(30.0f);
  manager()->OnButton_1P();
  host_->Step();
  EXPECT_FALSE(manager()->Screen(MenuName::MainMenu)->InTransition());
  EXPECT_EQ(Current(), MenuName::MainMenu);
}

// userInfo_done is stored beforehand so that the path leads straight to the lobby.
TEST_F(Graph, AutomaticMatchingNeedsTheRegistrationAndMovesBetweenItsTwoScreens) {
  LaunchReturning([](platform::PrefStore& prefs) { prefs.SetInt("userInfo_done", 1); });
  Click("MainMenu/button_online");
  Click("GameMenu/button_forward");
  Click("TimeControlMenu/button_forward");
  ExpectOnlyScreen("OnlineMenu");

  EXPECT_FALSE(Clickable("OnlineMenu/button_automatch"));
  // Calls the handler directly, past the disabled button, to show that the method has its own
  // check for the registration.
  manager()->OnButtonAutomatch();
  Settle();
  ExpectOnlyScreen("OnlineMenu");

  session().registered = true;
  // The button becomes clickable in the frame after the registration, not at the moment it is set.
  host_->Step();
  Click("OnlineMenu/button_automatch");
  ExpectOnlyScreen("Automatch1");
  Click("Automatch1/button_forward");
  ExpectOnlyScreen("Automatch2");
  Click("Automatch2/button_back");
  ExpectOnlyScreen("Automatch1");
  Click("Automatch1/button_back");
  ExpectOnlyScreen("OnlineMenu");
  Click("OnlineMenu/button_back");
  ExpectOnlyScreen("TimeControlMenu");
}

TEST_F(Graph, AServerMatchLoadsTheGameTwoSecondsLater) {
  LaunchReturning();
  manager()->AutomachStartGame(150.0f);
  EXPECT_TRUE(LogQueueHas("AUTOMATCH_2"));
  // 115 frames of 1/60 s are about 1.92 s, just short of the two seconds, so the menus must still
  // be there. The load then has to follow shortly.
  host_->Step(115, 1.0f / 60.0f);
  EXPECT_EQ(platform::SceneManager::activeSceneIndex(), kMenusScene);
  WaitForScene(kGameScene, 10);
}

class PopupTest : public MenuSceneTest {
 protected:
  // Walks to the online lobby, the screen that the popups cover.
  void AtTheLobby() {
    LaunchReturning([](platform::PrefStore& prefs) { prefs.SetInt("userInfo_done", 1); });
    Click("MainMenu/button_online");
    Click("GameMenu/button_forward");
    Click("TimeControlMenu/button_forward");
    ASSERT_EQ(Current(), MenuName::OnlineMenu);
  }
  // The panel's own alpha, which tells a lobby that is fully back from one that is active but
  // still faded.
  float LobbyAlpha() { return manager()->Screen(MenuName::OnlineMenu)->gameObject().GetComponent<platform::UIPanel>()->alpha(); }
};

TEST_F(PopupTest, AnIncomingRequestCoversTheLobbyAndClosingItBringsTheLobbyBack) {
  AtTheLobby();
  manager()->OpenPopup(PopUpMenu::RequsetPlay_Rx);
  EXPECT_TRUE(manager()->animation_in_progress);
  host_->Step(2);
  EXPECT_FALSE(Shown("OnlineMenu/button_back")) << "no way back while the popup comes in";
  Settle();
  EXPECT_TRUE(Shown("requsetPlay_Rx"));
  EXPECT_FALSE(Shown("OnlineMenu"));
  EXPECT_TRUE(Shown("fx_fade")) << "the full-screen shade stays behind the popup";

  // Names the popup that isn't open. It must do nothing at all, not even start an animation.
  manager()->ClosePopup(PopUpMenu::RequsetPlay_Tx);
  EXPECT_EQ(manager()->popup_opened, PopUpMenu::RequsetPlay_Rx);
  EXPECT_FALSE(manager()->animation_in_progress);

  manager()->ClosePopup(PopUpMenu::RequsetPlay_Rx);
  Settle();
  EXPECT_EQ(manager()->popup_opened, PopUpMenu::NONE);
  EXPECT_FALSE(Shown("requsetPlay_Rx"));
  EXPECT_TRUE(Shown("OnlineMenu/button_back"));
  // Being shown is not enough: the fade that hid the lobby has to be undone completely.
  EXPECT_FLOAT_EQ(LobbyAlpha(), 1.0f);
  EXPECT_FALSE(Shown("fx_fade"));
}

// The request must name the open popup. The first call names the other one and may not arm the
// load; the second does, and the lobby must not flash up while the popup leaves.
TEST_F(PopupTest, AnAcceptedRequestWithDelayLoadsTheGameOneSecondLater) {
  AtTheLobby();
  manager()->OpenPopup(PopUpMenu::RequsetPlay_Tx);
  Settle();
  manager()->PopupOnlineToPlay(PopUpMenu::RequsetPlay_Rx, true);
  EXPECT_FALSE(manager()->loadgame_pending) << "only the open popup starts a game";
  manager()->PopupOnlineToPlay(PopUpMenu::RequsetPlay_Tx, true);
  EXPECT_TRUE(LogQueueHas("LOBBY_0"));
  host_->Step(55);
  EXPECT_EQ(platform::SceneManager::activeSceneIndex(), kMenusScene);
  EXPECT_FALSE(Shown("OnlineMenu")) << "the lobby stays hidden behind the leaving popup";
  WaitForScene(kGameScene, 10);
}

// With no panel to hide or bring back, the animation must still come to its end in both directions
// and clear animation_in_progress.
TEST_F(PopupTest, APopupWithoutAHostPanelStillEndsAndHides) {
  AtTheLobby();
  manager()->requsetPlay_Rx->panel_to_disable = nullptr;
  manager()->OpenPopup(PopUpMenu::RequsetPlay_Rx);
  Settle();
  EXPECT_TRUE(Shown("requsetPlay_Rx"));
  manager()->ClosePopup(PopUpMenu::RequsetPlay_Rx);
  Settle();
  EXPECT_FALSE(Shown("requsetPlay_Rx"));
  EXPECT_FALSE(manager()->animation_in_progress);
}

// In this mode the main screen has no successor, so nothing opens and the dark background stays at
// full alpha instead of fading out again.
TEST_F(Graph, ClosingTheMainScreenInTheViewerModeLeadsNowhereAndStaysDark) {
  LaunchReturning();
  session().game_mode = GameMode::PGN_Viewer;
  manager()->CloseMenu(MenuName::MainMenu);
  host_->Step(30);
  ExpectOnlyScreen("none");
  ASSERT_TRUE(Shown("fade_bg"));
  EXPECT_FLOAT_EQ(manager()->fade_bg->alpha(), 1.0f);
}

// The ids are cast on purpose, as no enumerator is needed to reach these calls. The main screen
// stays open, yet prev_menu_opened ends as NONE, so the last id is recorded without having named a
// screen.
TEST_F(Graph, IdsThatNameNoScreenAreIgnoredButStillRecordedAsClosed) {
  LaunchReturning();
  manager()->OpenMenu(MenuName::NONE);
  manager()->OnMenuClosed(static_cast<MenuName>(12));
  manager()->CloseMenu(static_cast<MenuName>(0));
  Settle();
  ExpectOnlyScreen("MainMenu");
  EXPECT_EQ(manager()->prev_menu_opened, MenuName::NONE);
}

// Loads the menus scene a second time within the same process. What remembers the first entry
// therefore has to outlive the scene.
TEST_F(Graph, TheFirstEntryPanelShowsOnlyOnTheFirstMenusOfAProcess) {
  LaunchReturning();
  ASSERT_TRUE(Shown("tapToPlay"));
  Click("tapToPlay/button_tap");
  platform::SceneManager::LoadScene(kMenusScene);
  host_->Step();
  Settle();
  EXPECT_FALSE(Shown("tapToPlay"));
  ExpectOnlyScreen("MainMenu");
}

TEST_F(Graph, ThePrivacyButtonRevokesTheConsentAndTheConsentSceneStoresANewOne) {
  LaunchReturning([](platform::PrefStore& prefs) { prefs.SetString("user_consent_acceptance", "1"); });
  Click("MainMenu/button_settings");
  // Lets the clock move on, so that the time of the click is not the time of the launch.
  host_->Step(120);
  // No frame may pass between this and the click, because the stored time is compared exactly.
  const int64_t pressed_at = host_->Run([] { return SessionManager::GetAbsoluteTime(); });
  ASSERT_TRUE(platform::ui::ClickPath("UI Root/SettingsMenu/button_PrivacyPolicy"));
  EXPECT_EQ(prefs().GetString("user_consent_revoked"), std::to_string(pressed_at));
  EXPECT_EQ(prefs().GetString("user_consent_acceptance"), "");
  EXPECT_TRUE(LogQueueHas("OnButtonPrivacyPolicy"));
  // The consent scene runs for a frame and hands back to the menus.
  host_->Step();
  EXPECT_EQ(platform::SceneManager::activeSceneIndex(), kConsentScene);
  WaitForScene(kMenusScene, 5);
  EXPECT_FALSE(prefs().GetString("user_consent_acceptance").empty());
  // The old value was "1", so a different one proves that a new consent was written and the old
  // one not put back.
  EXPECT_NE(prefs().GetString("user_consent_acceptance"), "1");
}

}  // namespace
