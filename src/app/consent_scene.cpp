// Scene 0, the consent start scene: the privacy-policy screen, the screen shown
// after a refusal and the loading screen, under the scene's controller.
#include "app/scenes.h"
#include "menus/screen_privacy_policy.h"
#include "platform/runtime/game_object.h"

using platform::GameObject;

void BuildConsentScene() {
  GameObject& root = GameObject::Create("PrivacyPolicy");
  ScreenPrivacyPolicy& consent = root.AddComponent<ScreenPrivacyPolicy>();
  GameObject& pp_screen = GameObject::Create("pp_screen", root.transform());
  GameObject& notaccepted_screen = GameObject::Create("notaccepted_screen", root.transform());
  GameObject& load_screen = GameObject::Create("load_screen", root.transform());
  notaccepted_screen.SetActive(false);
  load_screen.SetActive(false);
  consent.pp_screen = pp_screen;
  consent.notaccepted_screen = notaccepted_screen;
  consent.load_screen = load_screen;
}
