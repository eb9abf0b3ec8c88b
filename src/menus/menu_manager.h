#pragma once
// The menu scene's controller: it owns the eleven screens and moves between them
// through one transition table, chooses the first screen, shows the rate prompt,
// the exit confirmation and the first-entry panel, runs the two online
// play-request popups and loads the game scene, at once or after a delay.
#include <array>

#include "menus/menu_name.h"
#include "types/game_mode.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class Fx_FadeSprite;
class Fx_PanelAlpha;
class LobbyMenuController;
class MenuAI;
class MenuController;
class MenuGame;
class MenuInitialSettings;
class MenuMain;
class MenuReplay;
class MenuScreen;
class MenuSettings;

namespace platform {
class UIWidget;
}

class MenuManager : public platform::Component {
 public:
  using MenuName = ::MenuName;
  using PopUpMenu = ::PopUpMenu;

  // Class-wide for the process.
  struct State {
    // 1 once the first-entry panel was dismissed.
    int tapToPlayCount = 0;
  };
  static State& S() { return platform::ClassState<State>(); }

  static constexpr float kDelayedLoadSeconds = 1.0f;

  void Start() override;
  void Update() override;

  void OpenMenu(MenuName id);
  void CloseMenu(MenuName id);
  // The transition table, run at the end of a screen's closing fade.
  void OnMenuClosed(MenuName menu_id);
  void OnMenuOpened(MenuName menu_id);

  // Navigation buttons.
  void OnButton_Back();
  void OnButton_Next();
  void OnButton_Ok();
  void OnReplaySelected();
  void OnButtonAutomatch();
  void OnButtonProfileEdit();
  void OnButton_1P();
  void OnButton_2P();
  void OnButton_Online();
  void OnButton_Replays();
  void OnButton_Settings();
  void OnButton_Yes();
  // The exit confirmation and the first-entry panel.
  void OnButton_Exit();
  void OnButton_No();
  void TapToPlayPanel();
  void OnButtonGames() {}
  void SetBackButtonState(bool /*state*/) {}
  // The rate prompt's answers.
  void OnButtonRateGame_Rate();
  void OnButtonRateGame_Skip();
  void OnButtonRateGame_Later();
  // Clears the consent and returns to the consent scene.
  void OnButtonPrivacyPolicy();

  // Loading the game scene.
  void LoadLevel();
  void AutomachStartGame(float time);
  // The lobby's play-request popups.
  void OpenPopup(PopUpMenu type);
  void ClosePopup(PopUpMenu type);
  void PopupOnlineToPlay(PopUpMenu type, bool delay);
  void OnFadeScreen(bool state);

  // A screen change runs or a game load is on its way: navigation waits.
  bool NavigationLocked() const;
  MenuScreen* Screen(MenuName id) const;

  // Scene references; element id - 1 of menuScreen belongs to screen id.
  std::array<platform::WeakRef<MenuScreen>, kMenuScreenCount> menuScreen;
  platform::WeakRef<platform::UIWidget> fade_bg;
  platform::WeakRef<MenuMain> menuMain;
  platform::WeakRef<MenuGame> menuGame;
  platform::WeakRef<MenuController> menuTimeControl;
  platform::WeakRef<LobbyMenuController> menuOnline;
  platform::WeakRef<MenuSettings> menuSettings;
  platform::WeakRef<MenuController> menuUserInfo;
  platform::WeakRef<MenuInitialSettings> menuLang;
  platform::WeakRef<MenuController> menuAutomatch1;
  platform::WeakRef<MenuController> menuAutomatch2;
  platform::WeakRef<MenuController> menuReplay;
  platform::WeakRef<platform::GameObject> panel_LangSelect;  // held, not used
  platform::WeakRef<platform::GameObject> panel_RateGame;
  platform::WeakRef<MenuAI> menuAi;
  platform::WeakRef<platform::GameObject> back_button;  // held, not used

  // State.
  MenuName current_menu_opened = MenuName::MainMenu;
  MenuName prev_menu_opened = MenuName::MainMenu;
  MenuName target_menu = MenuName::NONE;
  bool button_action_next = false;
  bool terminate_user_input = false;
  platform::WeakRef<platform::GameObject> load_level_screen;
  PopUpMenu popup_opened = PopUpMenu::NONE;
  platform::WeakRef<Fx_PanelAlpha> requsetPlay_Rx;
  platform::WeakRef<Fx_PanelAlpha> requsetPlay_Tx;
  float fade_speed_fast = 6.0f;
  // A popup fade runs; the lobby ignores play requests meanwhile.
  bool animation_in_progress = false;
  platform::WeakRef<Fx_FadeSprite> fx_fade;
  bool screen_ads_pending = false;
  bool loadgame_pending = false;
  float loadgame_pending_time = 0.0f;
  platform::WeakRef<platform::GameObject> ExitPanel;
  platform::WeakRef<platform::GameObject> tapToPlay;

 private:
  void CloseCurrentForward(MenuName target);
  void SetModeAndCloseMain(GameMode mode);
  void AnswerRatePrompt(int answer, const char* log_text);
  void OpenProfile(bool with_back);
  Fx_PanelAlpha* Popup(PopUpMenu type) const;
  void CloseMainScreen();
  void CloseGameMenu(bool forward);
  void CloseTimeControl(bool forward);
  void CloseProfile(bool forward);
};
