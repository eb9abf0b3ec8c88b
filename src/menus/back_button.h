#pragma once
// The phone's back key (Escape on a desktop) clicks the button on this object.
#include "services/back_key_taker.h"

class BackButton : public BackKeyTaker {
 public:
  void Update() override;
};
