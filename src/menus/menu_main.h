#pragma once
// The main screen: the game modes, the markers of a saved game on the one- and
// two-player buttons and the version label.
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UILabel;
}

class MenuMain : public platform::Component {
 public:
  struct State {
    platform::WeakRef<MenuMain> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static MenuMain* instance() { return S().instance.get(); }

  void Awake() override;
  void Start() override;

  void OnMenuOpened();
  void OnMenuClosed() {}

  platform::WeakRef<platform::GameObject> panel_root;
  platform::WeakRef<platform::GameObject> button_online_sprite;
  platform::WeakRef<platform::GameObject> button_online;
  platform::WeakRef<platform::GameObject> button_leaderboards;         // held, not used
  platform::WeakRef<platform::GameObject> button_leaderboards_sprite;  // held, not used
  platform::WeakRef<platform::GameObject> loadGameIcon_1p;
  platform::WeakRef<platform::GameObject> loadGameIcon_2p;
  platform::WeakRef<platform::UILabel> lbl_gameversion;
};
