/*
 * Shows and hides the quit dialog's panel and passes its buttons on to VireoSdk or to the
 * application's quit. Awake claims the shared instance slot and Start writes it again.
 */
#include "services/quit_game_normal.h"

#include "platform/runtime/application.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/single_instance.h"
#include "services/vireo_sdk.h"

void QuitGameNormal::Awake() { platform::ClaimSingleInstance(S()._instance, *this); }

void QuitGameNormal::Start() { S()._instance = platform::WeakRef<QuitGameNormal>(*this); }

void QuitGameNormal::ShowUI() {
  // A panel that no longer exists is skipped.
  if (platform::GameObject* panel = quitgameObj.get()) panel->SetActive(true);
}

void QuitGameNormal::UnShowUI() {
  if (platform::GameObject* panel = quitgameObj.get()) panel->SetActive(false);
}

void QuitGameNormal::RateApp() { VireoSdk::RateApp(); }
void QuitGameNormal::MoreGame() { VireoSdk::OpenMoreGame(); }
void QuitGameNormal::QuitGame() { platform::Application::Quit(); }
