#pragma once
// The phone's back key (Escape on a desktop) clicks one button a press: of the
// shown buttons that carry this component, the one on the topmost panel, so an
// open dialog or popup closes before the screen under it goes back. Among
// buttons of one panel the higher `rank` wins (a screen's forward button that
// also leads back ranks below its back button).
#include "services/back_key_taker.h"

class BackButton : public BackKeyTaker {
 public:
  int rank = 0;

  void Update() override;

  // The button the back key would click now, or null when none is shown.
  static BackButton* Current();
  bool TakesBackKey() const override { return Shown(); }

 private:
  bool Shown() const;
  void Click();
};
