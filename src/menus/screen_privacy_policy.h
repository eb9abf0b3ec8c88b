#pragma once
// The consent start scene's controller: makes sure a consent time stamp is
// stored, then goes on to the menus. The stamp is stored at once when none is,
// so the policy screen's buttons are not waited on; they still work while the
// screen shows.
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class ScreenPrivacyPolicy : public platform::Component {
 public:
  static constexpr const char* kAcceptanceKey = "user_consent_acceptance";
  static constexpr int kMenusSceneIndex = 1;

  platform::WeakRef<platform::GameObject> load_screen;
  platform::WeakRef<platform::GameObject> pp_screen;
  platform::WeakRef<platform::GameObject> notaccepted_screen;

  void Awake() override;
  void Start() override;

  void OnBtnAccept();
  void OnBtnReject();
  void OnBtnBack();
  void OnBtnExit();

 private:
  static void StoreAcceptance();
  void GoToMenus();
};
