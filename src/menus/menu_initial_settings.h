#pragma once
// The first-run language screen. It waits up to 6 s for the player's location
// when none is known, then offers the languages with the suggested one first and
// shows every label in it; a choice is stored and the main screen follows.
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class MenuScreen;

class MenuInitialSettings : public platform::Component {
 public:
  static constexpr float kLocationWaitSeconds = 6.0f;
  // The child label of each language button.
  static constexpr const char* kButtonLabel = "lang_lable";

  void Update() override;

  void OnMenuOpened();
  void OnMenuClosed() {}
  // The pressed language button; its name is the language id.
  void OnButtonLang(platform::GameObject& btn);
  void InitButtons();

  platform::WeakRef<MenuScreen> menuScreen;
  std::vector<platform::WeakRef<platform::GameObject>> buttons;
  platform::WeakRef<platform::GameObject> root_Pending;
  platform::WeakRef<platform::GameObject> root_LangSelect;
  float pending_time = 0.0f;
  bool pending = false;

 private:
  void ShowChoice();
  void CloseScreen();
};
