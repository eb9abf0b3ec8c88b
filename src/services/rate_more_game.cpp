/*
 * Turns a press of the back key into a request for the quit dialog and forwards the button calls
 * to VireoSdk.
 */
#include "services/rate_more_game.h"

#include "platform/runtime/input.h"
#include "platform/runtime/world.h"
#include "services/back_key_taker.h"
#include "services/vireo_sdk.h"

void RateMoreGame::Update() {
  if (!platform::Input::GetKeyDown(platform::KeyCode::Escape)) return;
  // A shown way back takes the key.
  for (const BackKeyTaker* taker : platform::FindObjectsOfType<BackKeyTaker>()) {
    // One taker that wants the key is enough to keep the dialog closed.
    if (taker->TakesBackKey()) return;
  }
  OnQuit();
}

void RateMoreGame::OnQuit() { VireoSdk::OnQuitGame(); }
void RateMoreGame::RateUs() { VireoSdk::RateApp(); }
void RateMoreGame::OpenMoreGame() { VireoSdk::OpenMoreGame(); }
