/*
 * Drives the menu scene by closing the current screen after recording where to go: the buttons set
 * target_menu, button_action_next or the game mode first and then start the close. Opening a
 * screen also notifies its controller. Loading a game takes two stages, an optional countdown in
 * loadgame_pending and then screen_ads_pending, which makes Update switch scenes; both block
 * navigation meanwhile. The play-request popups share popup_opened, so requests for a popup other
 * than the recorded one are ignored.
 */
#include "menus/menu_manager.h"

#include <cmath>
#include <string>

#include "menus/fx_fade_sprite.h"
#include "menus/fx_panel_alpha.h"
#include "menus/lang_international.h"
#include "menus/menu_ai.h"
#include "menus/menu_controller.h"
#include "menus/menus_hooks.h"
#include "menus/menu_game.h"
#include "menus/menu_initial_settings.h"
#include "menus/menu_main.h"
#include "menus/menu_screen.h"
#include "menus/menu_settings.h"
#include "menus/scene_index.h"
#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "platform/runtime/scene_manager.h"
#include "platform/runtime/time.h"
#include "services/ad_manager.h"
#include "services/google_analytics.h"
#include "services/vireo_sdk.h"
#include "session/session_manager.h"

namespace {

bool SavedGameIs(const char* mode) {
  return platform::DeviceContext::Current().prefs().GetString("savegame_mode") == mode;
}

// The reference may be empty; the screen then opens without a controller being told.
template <class Controller>
void Opened(const platform::WeakRef<Controller>& controller) {
  if (Controller* c = controller.get()) c->OnMenuOpened();
}

}  // namespace

void MenuManager::Start() {
  if (Fx_FadeSprite* fade = fx_fade.get()) fade->Fade(true, fade_speed_fast);
  // All screens are switched off first, so that the one chosen below starts alone.
  for (const auto& screen : menuScreen) {
    if (screen) screen->gameObject().SetActive(false);
  }
  // The language screen also opens when a language is already chosen but the location is unknown
  // and has not been requested yet; it then closes itself after its wait.
  const bool ask_language = SessionManager::IsLangNeedChange() ||
                            (!SessionManager::IsLocAvailable() && !SessionManager::IsLocatioRequestTried());
  if (ask_language) {
    // The language screen translates the labels itself.
    OpenMenu(MenuName::InitialSettingsMenue);
  } else {
    if (SessionManager::GetRateNotificationState()) {
      // The main screen is held back here; AnswerRatePrompt opens it once the player has answered.
      SetShown(panel_RateGame, true);
    } else {
      OpenMenu(MenuName::MainMenu);
    }
    if (LangInternational* lang = LangInternational::instance()) {
      lang->TranslateItems(SessionManager::GetLangSelected());
    }
  }
  // The count lives in process-wide state, so a dismissed panel stays hidden when the menu scene
  // is entered again.
  SetShown(tapToPlay, S().tapToPlayCount == 0);
}

void MenuManager::Update() {
  if (loadgame_pending) {
    loadgame_pending_time += platform::Time::deltaTime();
    if (loadgame_pending_time > kDelayedLoadSeconds) {
      loadgame_pending = false;
      LoadLevel();
    }
  }
  // A LoadLevel called by the countdown above is picked up in this same Update; one called from
  // elsewhere takes effect in the next Update.
  if (screen_ads_pending) {
    screen_ads_pending = false;
    platform::SceneManager::LoadScene(kGameSceneIndex);
  }
}

// Ids start at 1 and the array at 0, so MainMenu is element 0 and MenuReplay element 10. The range
// check keeps NONE from becoming index -1. The result can be null for a valid id too, if its
// reference is empty.
MenuScreen* MenuManager::Screen(MenuName id) const {
  if (!IsMenuScreen(id)) return nullptr;
  return menuScreen[static_cast<size_t>(id) - 1].get();
}

// Opens the screen before its controller's OnMenuOpened. It does not change current_menu_opened;
// that happens in OnMenuOpened, so the two must not be taken as the same moment.
void MenuManager::OpenMenu(MenuName id) {
  if (!IsMenuScreen(id)) return;
  if (MenuScreen* screen = Screen(id)) screen->OpenMenu();
  switch (id) {
    case MenuName::MainMenu: Opened(menuMain); break;
    case MenuName::GameMenu: Opened(menuGame); break;
    case MenuName::AIMenue: Opened(menuAi); break;
    case MenuName::OnlineMenu: Opened(menuOnline); break;
    case MenuName::SettingsMenue: Opened(menuSettings); break;
    case MenuName::ProfileMenue: Opened(menuUserInfo); break;
    case MenuName::InitialSettingsMenue: Opened(menuLang); break;
    case MenuName::TimeControlMenue: Opened(menuTimeControl); break;
    case MenuName::Automatch1: Opened(menuAutomatch1); break;
    case MenuName::Automatch2: Opened(menuAutomatch2); break;
    case MenuName::MenuReplay: Opened(menuReplay); break;
    case MenuName::NONE: break;
  }
}

void MenuManager::CloseMenu(MenuName id) {
  if (MenuScreen* screen = Screen(id)) screen->CloseMenu();
  prev_menu_opened = id;
}

void MenuManager::OnMenuOpened(MenuName menu_id) {
  current_menu_opened = menu_id;
  terminate_user_input = false;
}

// The navigation buttons test this before they change the target, the direction or the game mode,
// so a second press during a fade or a pending load cannot replace the choice already under way.
bool MenuManager::NavigationLocked() const {
  if (loadgame_pending || screen_ads_pending) return true;
  for (const auto& screen : menuScreen) {
    if (screen && screen->InTransition()) return true;
  }
  return false;
}

// --- Navigation buttons ---

void MenuManager::OnButton_Back() {
  if (NavigationLocked()) return;
  button_action_next = false;
  target_menu = MenuName::NONE;
  terminate_user_input = true;
  CloseMenu(current_menu_opened);
}

void MenuManager::OnButton_Next() {
  if (NavigationLocked()) return;
  // Of the screens closed by Next, only Automatch1 names its successor here; the others pass NONE.
  CloseCurrentForward(current_menu_opened == MenuName::Automatch1 ? MenuName::Automatch2 : MenuName::NONE);
}

void MenuManager::OnButton_Ok() {
  if (NavigationLocked()) return;
  CloseCurrentForward(MenuName::NONE);
}

void MenuManager::OnReplaySelected() { OnButton_Ok(); }

// The direction and target are recorded before CloseMenu, because the transition table runs at the
// end of the closing fade and needs them by then.
void MenuManager::CloseCurrentForward(MenuName target) {
  button_action_next = true;
  target_menu = target;
  terminate_user_input = true;
  CloseMenu(current_menu_opened);
}

void MenuManager::OnButtonAutomatch() {
  // Automatic matching needs a registered player; without one the press does nothing.
  if (NavigationLocked() || !SessionManager::S().registered) return;
  target_menu = MenuName::Automatch1;
  CloseMenu(current_menu_opened);
}

void MenuManager::OnButtonProfileEdit() {
  if (NavigationLocked()) return;
  button_action_next = true;
  target_menu = MenuName::ProfileMenue;
  CloseMenu(MenuName::SettingsMenue);
}

// Stores the mode before the close begins, so it is already in place when the main screen's fade
// ends. It closes MainMenu by name, whatever current_menu_opened holds.
void MenuManager::SetModeAndCloseMain(GameMode mode) {
  SessionManager::SetGameMode(mode);
  CloseMenu(MenuName::MainMenu);
}

void MenuManager::OnButton_1P() {
  if (NavigationLocked()) return;
  // Only a save of the button's own mode is resumed: with "TwoP" saved, this button starts a new
  // OneP game and the two-player button loads.
  SetModeAndCloseMain(SavedGameIs("OneP") ? GameMode::Loaded : GameMode::OneP);
}

void MenuManager::OnButton_2P() {
  if (NavigationLocked()) return;
  SetModeAndCloseMain(SavedGameIs("TwoP") ? GameMode::Loaded : GameMode::TwoP);
}

void MenuManager::OnButton_Online() {
  if (NavigationLocked()) return;
  SetModeAndCloseMain(GameMode::Online);
}

void MenuManager::OnButton_Replays() {
  if (NavigationLocked()) return;
  SetModeAndCloseMain(GameMode::PGNPLAYER);
}

void MenuManager::OnButton_Settings() {
  if (NavigationLocked()) return;
  SessionManager::SetGameMode(GameMode::Settings);
  CloseMenu(current_menu_opened);
  VireoSdk::ShowInterstitial();
}

void MenuManager::OnButton_Yes() {
  if (NavigationLocked()) return;
  // Leaving is treated as a game mode, so it takes the same route through the closing main screen
  // as the others.
  SetModeAndCloseMain(GameMode::EXIT);
}

void MenuManager::OnButton_Exit() { SetShown(ExitPanel, true); }
void MenuManager::OnButton_No() { SetShown(ExitPanel, false); }

void MenuManager::TapToPlayPanel() {
  SetShown(tapToPlay, false);
  S().tapToPlayCount = 1;
}

// --- Rate prompt ---

void MenuManager::AnswerRatePrompt(int answer, const char* log_text) {
  SessionManager::OnRateNotification(answer);
  SetShown(panel_RateGame, false);
  OpenMenu(MenuName::MainMenu);
  if (GoogleAnalytics* analytics = GoogleAnalytics::instance()) analytics->LogScreen(log_text);
}

void MenuManager::OnButtonRateGame_Rate() { AnswerRatePrompt(1, "RATEGAME: RATED"); }
void MenuManager::OnButtonRateGame_Skip() { AnswerRatePrompt(-1, "RATEGAME: SKIPPED"); }
void MenuManager::OnButtonRateGame_Later() { AnswerRatePrompt(2, "RATEGAME: LATER"); }

// --- Consent ---

void MenuManager::OnButtonPrivacyPolicy() {
  platform::PrefStore& prefs = platform::DeviceContext::Current().prefs();
  prefs.SetString("user_consent_acceptance", "");
  prefs.SetString("user_consent_revoked", std::to_string(SessionManager::GetAbsoluteTime()));
  // Saving comes before the scene change. A failure is logged and the consent scene is loaded all
  // the same.
  if (!prefs.Save()) platform::Log::Error("OnButtonPrivacyPolicy: the revoked consent was not saved");
  SessionManager::SetLogScreen("OnButtonPrivacyPolicy");
  platform::SceneManager::LoadScene(kConsentSceneIndex);
}

// --- Loading the game scene ---

void MenuManager::LoadLevel() {
  platform::Log::Info("LoadLevel");
  SetShown(load_level_screen, true);
  screen_ads_pending = true;
  if (AdManager* ads = AdManager::instance()) ads->AdShowFullscreen(1);
  hooks::Call(MenusHooks::S().PrepareTimers);
}

void MenuManager::AutomachStartGame(float time) {
  loadgame_pending = true;
  // Starting at -1 stretches the wait: the countdown must pass 1.0, so loading begins after a
  // little over 2 seconds instead of 1.
  loadgame_pending_time = -1.0f;
  // Whole minutes, rounded down: 150 seconds logs "AUTOMATCH_2".
  SessionManager::SetLogScreen("AUTOMATCH_" + std::to_string(static_cast<int>(std::floor(time / 60.0f))));
}

// --- Play-request popups ---

Fx_PanelAlpha* MenuManager::Popup(PopUpMenu type) const {
  switch (type) {
    case PopUpMenu::RequsetPlay_Rx: return requsetPlay_Rx.get();
    case PopUpMenu::RequsetPlay_Tx: return requsetPlay_Tx.get();
    case PopUpMenu::NONE: break;
  }
  return nullptr;
}

void MenuManager::OpenPopup(PopUpMenu type) {
  popup_opened = type;
  // Stays set until OnFadeScreen(false) reports the end of the fade.
  animation_in_progress = true;
  if (Fx_FadeSprite* fade = fx_fade.get()) fade->Fade(false, fade_speed_fast);
  if (Fx_PanelAlpha* popup = Popup(type)) popup->Fade(false, fade_speed_fast, true);
}

void MenuManager::ClosePopup(PopUpMenu type) {
  // A late close for one popup must not shut the other, so a type that is not the recorded one is
  // dropped.
  if (type != popup_opened) return;
  popup_opened = PopUpMenu::NONE;
  animation_in_progress = true;
  if (Fx_FadeSprite* fade = fx_fade.get()) fade->Fade(true, fade_speed_fast);
  if (Fx_PanelAlpha* popup = Popup(type)) popup->Fade(true, fade_speed_fast, true);
}

void MenuManager::PopupOnlineToPlay(PopUpMenu type, bool delay) {
  if (type != popup_opened) return;
  if (Fx_PanelAlpha* popup = Popup(type)) popup->Fade(true, fade_speed_fast, false);
  LobbyMenuController* lobby = menuOnline.get();
  // The agreed side, rating and time control are applied before either loading path starts.
  if (lobby) lobby->ReadyToGame();
  if (delay) {
    loadgame_pending = true;
    // Counts from 0, so loading follows after just over 1 second of Update time.
    loadgame_pending_time = 0.0f;
  } else {
    LoadLevel();
  }
  // Without a lobby the time counts as 0; 130 seconds in it logs "LOBBY_2".
  const float spent = lobby ? lobby->tLogSpentInLobby : 0.0f;
  SessionManager::SetLogScreen("LOBBY_" + std::to_string(static_cast<int>(std::floor(spent / 60.0f))));
}

void MenuManager::OnFadeScreen(bool state) {
  // Only a false state ends the animation; true leaves the flag as it was.
  if (!state) animation_in_progress = false;
}
