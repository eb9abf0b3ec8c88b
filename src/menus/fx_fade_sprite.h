#pragma once
// The full-screen fade of the menu scene: a sprite whose alpha moves from opaque
// to clear (reverse) or from clear to opaque, then tells the menu controller.
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class MenuManager;
namespace platform {
class UIWidget;
}

class Fx_FadeSprite : public platform::Component {
 public:
  void Update() override;
  void Fade(bool reverse, float speed);

  platform::WeakRef<MenuManager> menuManager;
  platform::WeakRef<platform::UIWidget> sprite;
  float alpha_dump = 6.0f;
  float alpha_trg = 0.0f;
  bool animation = false;
};
