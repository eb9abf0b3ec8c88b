#pragma once
// A component that takes the phone's back key (Escape on a desktop) while its
// object is shown and it says it takes it, so the quit prompt leaves the key to
// it. The menus' way-back buttons are such components.
#include "platform/runtime/component.h"

class BackKeyTaker : public platform::Component {
 public:
  // Whether the key goes to this component now (a hidden button's does not).
  virtual bool TakesBackKey() const { return true; }
};
