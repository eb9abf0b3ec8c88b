#pragma once
// Switches a popup between two views: the objects of mode 1 or those of mode 2.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class GameObject;
}

class mItem_Modes : public platform::Component {
 public:
  // Mode 1 shows mode1 and hides mode2, mode 2 the reverse; any other mode hides both.
  void SwitchMenuMode(int mode);

  std::vector<platform::WeakRef<platform::GameObject>> mode1;
  std::vector<platform::WeakRef<platform::GameObject>> mode2;
};
