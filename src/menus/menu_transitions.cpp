// The transition table of the menu graph: what follows the end of a screen's
// closing fade, by the closed screen, the direction, the target and the game mode.
#include "menus/menu_ai.h"
#include "menus/menu_controller.h"
#include "menus/menu_game.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "menus/menu_settings.h"
#include "platform/runtime/application.h"
#include "session/session_manager.h"

namespace {

// Tells a screen's controller that its screen has closed; a controller that is not set is skipped
// and the transition still goes on.
template <class Controller>
void Closed(const platform::WeakRef<Controller>& controller) {
  if (Controller* c = controller.get()) c->OnMenuClosed();
}

// Overload for controllers that need the direction; the two-argument call selects it.
void Closed(const platform::WeakRef<MenuController>& controller, bool forward) {
  if (MenuController* c = controller.get()) c->OnMenuClosed(forward);
}

}  // namespace

// MenuScreen::Update calls this when the background has become opaque, so the next screen is set
// up behind it. The closed screen's controller is told first, because the saving and the choice of
// the next screen that follow may rest on what it stores. A branch that neither opens a screen nor
// loads a level leaves the background covering the view.
void MenuManager::OnMenuClosed(MenuName menu_id) {
  // Read once before the controllers run, so the whole transition uses one direction.
  const bool forward = button_action_next;
  switch (menu_id) {
    case MenuName::MainMenu:
      CloseMainScreen();
      break;
    case MenuName::GameMenu:
      Closed(menuGame);
      CloseGameMenu(forward);
      break;
    case MenuName::AIMenue:
      Closed(menuAi);
      SessionManager::SaveGameOptions(false);
      if (forward) {
        LoadLevel();
      } else {
        OpenMenu(MenuName::GameMenu);
      }
      break;
    case MenuName::OnlineMenu:
      if (LobbyMenuController* lobby = menuOnline.get()) lobby->OnMenuClosed(forward);
      // The target outranks the direction here: Automatch1 opens whether or not forward is set.
      // Going forward to another target opens no screen from this table.
      if (target_menu == MenuName::Automatch1) {
        OpenMenu(MenuName::Automatch1);
      } else if (!forward) {
        OpenMenu(MenuName::TimeControlMenue);
      }
      break;
    case MenuName::SettingsMenue:
      Closed(menuSettings);
      if (target_menu == MenuName::ProfileMenue) {
        OpenProfile(false);
      } else {
        OpenMenu(MenuName::MainMenu);
      }
      break;
    case MenuName::ProfileMenue:
      // The entered profile is applied whichever way the player left.
      Closed(menuUserInfo, true);
      CloseProfile(forward);
      break;
    case MenuName::InitialSettingsMenue:
      OpenMenu(MenuName::MainMenu);
      break;
    case MenuName::TimeControlMenue:
      Closed(menuTimeControl, forward);
      CloseTimeControl(forward);
      break;
    case MenuName::Automatch1: {
      // Here the target decides and button_action_next is not consulted; the controller gets the
      // same answer that picks the next screen.
      const bool onward = target_menu == MenuName::Automatch2;
      Closed(menuAutomatch1, onward);
      OpenMenu(onward ? MenuName::Automatch2 : MenuName::OnlineMenu);
      break;
    }
    case MenuName::Automatch2:
      OpenMenu(MenuName::Automatch1);
      break;
    case MenuName::MenuReplay:
      if (forward) {
        LoadLevel();
      } else {
        OpenMenu(MenuName::MainMenu);
      }
      break;
    case MenuName::NONE:
      break;
  }
}

void MenuManager::CloseMainScreen() {
  switch (SessionManager::GetGameMode()) {
    case GameMode::Online:
    case GameMode::OneP:
    case GameMode::TwoP: OpenMenu(MenuName::GameMenu); break;
    case GameMode::Loaded: LoadLevel(); break;
    case GameMode::Settings: OpenMenu(MenuName::SettingsMenue); break;
    case GameMode::EXIT: platform::Application::Quit(); break;
    case GameMode::PGNPLAYER: OpenMenu(MenuName::MenuReplay); break;
    case GameMode::PGN_Viewer:
    case GameMode::PGN_replay: break;  // no screen: the background stays opaque
  }
}

void MenuManager::CloseGameMenu(bool forward) {
  const GameMode mode = SessionManager::GetGameMode();
  if (!forward) {
    // The argument is false for OneP and true for the other modes, matching the calls made when
    // the AI menu (false) and the time control screen (true) are left.
    SessionManager::SaveGameOptions(mode != GameMode::OneP);
    OpenMenu(MenuName::MainMenu);
    return;
  }
  // Modes other than these three open nothing when going forward.
  if (mode == GameMode::Online || mode == GameMode::TwoP) {
    OpenMenu(MenuName::TimeControlMenue);
  } else if (mode == GameMode::OneP) {
    OpenMenu(MenuName::AIMenue);
  }
}

void MenuManager::CloseTimeControl(bool forward) {
  if (!forward) {
    OpenMenu(MenuName::GameMenu);
    return;
  }
  switch (SessionManager::GetGameMode()) {
    case GameMode::TwoP:
      SessionManager::SaveGameOptions(true);
      LoadLevel();
      break;
    case GameMode::Online:
      // An online game needs a finished profile first. With userInfo_done at 1 the options are
      // saved and the online menu opens; otherwise the profile screen comes in between, with a
      // back button, and CloseProfile leads on to the online menu.
      if (SessionManager::S().userInfo_done == 1) {
        SessionManager::SaveGameOptions(true);
        OpenMenu(MenuName::OnlineMenu);
      } else {
        OpenProfile(true);
      }
      break;
    default: break;
  }
}

void MenuManager::CloseProfile(bool forward) {
  if (!forward) {
    // Going back returns to the settings only if they were the previous screen; every other origin
    // leads to the time control screen.
    OpenMenu(prev_menu_opened == MenuName::SettingsMenue ? MenuName::SettingsMenue : MenuName::TimeControlMenue);
    return;
  }
  switch (SessionManager::GetGameMode()) {
    case GameMode::Online: OpenMenu(MenuName::OnlineMenu); break;
    case GameMode::OneP:
    case GameMode::TwoP: OpenMenu(MenuName::AIMenue); break;
    case GameMode::Settings: OpenMenu(MenuName::SettingsMenue); break;
    default: break;
  }
}

void MenuManager::OpenProfile(bool with_back) {
  // The button flags must be set before the screen opens, since MenuScreen reads them in
  // ApplyButtonSet at that moment. From the settings with_back is false, so only the forward
  // button shows, and in Settings mode CloseProfile(true) then returns to the settings.
  if (MenuScreen* profile = Screen(MenuName::ProfileMenue)) {
    profile->use_ok_cancell = false;
    profile->button_forward_available = true;
    profile->button_back_available = with_back;
  }
  OpenMenu(MenuName::ProfileMenue);
}
