#include "services/rate_more_game.h"

#include "platform/runtime/input.h"
#include "services/vireo_sdk.h"

void RateMoreGame::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) OnQuit();
}

void RateMoreGame::OnQuit() { VireoSdk::OnQuitGame(); }
void RateMoreGame::RateUs() { VireoSdk::RateApp(); }
void RateMoreGame::OpenMoreGame() { VireoSdk::OpenMoreGame(); }
