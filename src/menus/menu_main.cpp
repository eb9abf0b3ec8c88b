/*
 * Prepares the main screen once in Start and refreshes its saved-game markers at each opening,
 * while Awake publishes the object through the class state for instance().
 */
#include "menus/menu_main.h"

#include "menus/menu_screen.h"
#include "platform/runtime/application.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_label.h"
#include "session/session_manager.h"

void MenuMain::Awake() { S().instance = platform::WeakRef<MenuMain>(*this); }

void MenuMain::Start() {
  SessionManager::OnMainMenu();
  if (platform::Screen::orientation() != platform::ScreenOrientation::LandscapeLeft) {
    platform::Screen::SetOrientation(platform::ScreenOrientation::LandscapeLeft);
  }
  if (platform::UILabel* version = lbl_gameversion.get()) {
    version->SetText(SessionManager::GetGameVersionCurrentFormatted(true));
  }
  if (platform::GameObject* root = panel_root.get()) {
    if (platform::Transform* privacy = root->transform().Find("top_left/button_PrivacyPolicy")) {
      privacy->gameObject().SetActive(false);
    }
  }
}

void MenuMain::OnMenuOpened() {
  // Read afresh at each opening. The same two strings make MenuManager's buttons resume a game, so
  // a marker appears where a press would load; other values hide both.
  const std::string saved = platform::DeviceContext::Current().prefs().GetString("savegame_mode");
  SetShown(loadGameIcon_1p, saved == "OneP");
  SetShown(loadGameIcon_2p, saved == "TwoP");
}
