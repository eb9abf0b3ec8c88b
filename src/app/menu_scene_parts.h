#pragma once
// The builders of the menu scene, one per group of screens, and what they share:
// the interface root, the menu controller and the making of a screen panel with
// its navigation buttons.
#include <string>

#include "menus/menu_name.h"
#include "platform/runtime/game_object.h"

class MenuManager;
class MenuScreen;

struct MenuSceneParts {
  platform::GameObject& ui_root;
  MenuManager& manager;
};

// Which navigation buttons a screen offers.
struct ScreenButtons {
  bool back = true;
  bool forward = true;
  bool ok_cancel = false;
  const char* forward_word = "next";
  // The forward button also leads back (the back key takes it when no back
  // button is shown).
  bool forward_leads_back = false;
};

// A screen panel named `name` under the root, registered with the controller as
// screen `id`, with a title and the navigation buttons.
MenuScreen& AddScreen(MenuSceneParts& parts, MenuName id, const std::string& name, const std::string& title_word_id,
                      ScreenButtons buttons = {});

// Screens 1 (main), 2 (game options), 5 (settings), 7 (language), 3 (computer
// opponent), the online screens 4, 6, 8, 9, 10 and the replay list 11.
void BuildMainScreen(MenuSceneParts& parts);
void BuildGameOptionsScreen(MenuSceneParts& parts);
void BuildSettingsScreen(MenuSceneParts& parts);
void BuildLanguageScreen(MenuSceneParts& parts);
void BuildComputerScreen(MenuSceneParts& parts);
void BuildOnlineScreens(MenuSceneParts& parts);
void BuildReplayScreen(MenuSceneParts& parts);
// The shared fade background, the full-screen fade, the first-entry panel, the
// exit confirmation, the rate prompt and the loading screen.
void BuildMenuOverlays(MenuSceneParts& parts);
