#pragma once
// The Android back key (Escape on a desktop) opens the quit dialog; the rate and
// more-games buttons of the cross-promotion panels go through here too.
#include "platform/runtime/component.h"

class RateMoreGame : public platform::Component {
 public:
  void Update() override;

  void OnQuit();
  void RateUs();
  void OpenMoreGame();
};
