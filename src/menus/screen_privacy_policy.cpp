/*
 * Runs the consent scene in two stages: Awake makes sure a time stamp is stored, and Start shows
 * the policy panel and moves on to the menus if one is found. The buttons swap the two panels,
 * store a new stamp or quit.
 */
#include "menus/screen_privacy_policy.h"

#include <string>

#include "platform/runtime/application.h"
#include "platform/runtime/scene_manager.h"
#include "session/session_manager.h"
#include "session/session_store.h"

using session_store::Flush;
using session_store::Prefs;

namespace {

void SetShown(const platform::WeakRef<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}

// The stamp's value is not examined; a non-empty string counts as acceptance.
bool AcceptanceStored() { return !Prefs().GetString(ScreenPrivacyPolicy::kAcceptanceKey).empty(); }

}  // namespace

void ScreenPrivacyPolicy::StoreAcceptance() {
  Prefs().SetString(kAcceptanceKey, std::to_string(SessionManager::GetAbsoluteTime()));
  // Flushed at once so that the stamp does not wait for a later save.
  Flush();
}

void ScreenPrivacyPolicy::Awake() {
  if (!AcceptanceStored()) StoreAcceptance();
}

void ScreenPrivacyPolicy::Start() {
  SetShown(pp_screen, true);
  SetShown(notaccepted_screen, false);
  if (AcceptanceStored()) GoToMenus();
}

void ScreenPrivacyPolicy::GoToMenus() {
  // Shown before the load is requested, so it can cover the wait.
  SetShown(load_screen, true);
  platform::SceneManager::LoadScene(kMenusSceneIndex);
}

void ScreenPrivacyPolicy::OnBtnAccept() {
  StoreAcceptance();
  SetShown(pp_screen, false);
  GoToMenus();
}

void ScreenPrivacyPolicy::OnBtnReject() {
  SetShown(pp_screen, false);
  SetShown(notaccepted_screen, true);
}

void ScreenPrivacyPolicy::OnBtnBack() {
  SetShown(pp_screen, true);
  SetShown(notaccepted_screen, false);
}

void ScreenPrivacyPolicy::OnBtnExit() { platform::Application::Quit(); }
