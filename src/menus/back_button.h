#pragma once
// The phone's back key (Escape on a desktop) clicks the button on this object.
#include "platform/runtime/component.h"

class BackButton : public platform::Component {
 public:
  void Update() override;
};
