#pragma once
// Indicators of the connection to the game server: a globe that spins while the
// device is online and eases to a stop when it is not, and a light that blinks
// while online and stays dark otherwise.
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UIWidget;
}

// Whether the networking kit reports itself online.
bool InterfaceOnline();

class fx_globe_rotation : public platform::Component {
 public:
  void Update() override;
  float rot_speed = 10.0f;  // degrees per second
  float rot_speed_mod = 0.0f;
};

class ItemGlobeCon : public platform::Component {
 public:
  void Update() override;
  float duaration = 0.5f;  // seconds between blinks
  float time = 0.0f;
  platform::WeakRef<platform::UIWidget> sprite;
};
