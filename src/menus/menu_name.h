#pragma once
// The menu screens and popups of the menu scene, by number.
enum class MenuName : int {
  NONE = 0,
  MainMenu = 1,
  GameMenu = 2,
  AIMenue = 3,
  OnlineMenu = 4,
  SettingsMenue = 5,
  ProfileMenue = 6,
  InitialSettingsMenue = 7,
  TimeControlMenue = 8,
  Automatch1 = 9,
  Automatch2 = 10,
  MenuReplay = 11,
};
constexpr int kMenuScreenCount = 11;
constexpr bool IsMenuScreen(MenuName id) {
  return static_cast<int>(id) >= 1 && static_cast<int>(id) <= kMenuScreenCount;
}

enum class PopUpMenu : int {
  NONE = 0,
  RequsetPlay_Rx = 2,  // an incoming play request is shown
  RequsetPlay_Tx = 3,  // an outgoing one
};
