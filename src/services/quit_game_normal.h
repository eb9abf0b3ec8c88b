#pragma once
// The quit dialog: rate this game, see the developer's other games, or quit. One
// instance lives across scene loads; the Android back key opens it.
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class GameObject;
}

class QuitGameNormal : public platform::Component {
 public:
  struct State {
    platform::WeakRef<QuitGameNormal> _instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static QuitGameNormal* Instance() { return S()._instance.get(); }

  // A second dialog removes its own object.
  void Awake() override;
  void Start() override;

  void ShowUI();
  void UnShowUI();

  // Buttons.
  void RateApp();
  void MoreGame();
  void QuitGame();

  // The dialog panel.
  platform::WeakRef<platform::GameObject> quitgameObj;
};
