#pragma once
// A mask behind popups: active exactly while one of the watched popups is.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class PanelMask : public platform::Component {
 public:
  void Update() override;

  platform::WeakRef<platform::GameObject> popad;
  platform::WeakRef<platform::GameObject> moreGame;
  platform::WeakRef<platform::GameObject> quitGame;
  platform::WeakRef<platform::GameObject> mask;
};
