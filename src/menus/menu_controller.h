#pragma once
// What the screen graph asks of a screen's controller: to set itself up when its
// screen opens and to take its values when the screen has closed (forward: the
// player went on rather than back). The graph reaches the controllers of the
// lobby, time-control, profile, automatic-matching and replay-list screens
// through this interface.
#include "platform/runtime/component.h"

class MenuController : public platform::Component {
 public:
  virtual void OnMenuOpened() {}
  virtual void OnMenuClosed(bool /*forward*/) {}
};

// The lobby's part in the play-request popups.
class LobbyMenuController : public MenuController {
 public:
  // Applies the agreed side, opponent rating and time control.
  virtual void ReadyToGame() {}
  // Seconds spent in the lobby, for the diagnostic log.
  float tLogSpentInLobby = 0.0f;
};
