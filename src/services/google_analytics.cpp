/*
 * Hooks the screen log into the session hub while an instance exists and, frame by frame, discards
 * the hub's queued log lines.
 */
#include "services/google_analytics.h"

#include "platform/runtime/single_instance.h"
#include "platform/runtime/time.h"
#include "session/session_hooks.h"
#include "session/session_manager.h"

GoogleAnalytics::GoogleAnalytics() {
  if (!platform::DeviceContext::TryCurrent()) return;
  // The hook looks the instance up at each call instead of capturing this, so it holds no pointer
  // to a component that may have ended.
  SessionHooks::S().LogScreen = [](const std::string& title) {
    if (GoogleAnalytics* analytics = instance()) analytics->LogScreen(title);
  };
}

GoogleAnalytics::~GoogleAnalytics() {
  if (platform::EndsLastInstance(*this)) SessionHooks::S().LogScreen = nullptr;
}

void GoogleAnalytics::Awake() { platform::ClaimSingleInstance(S().instance, *this); }

void GoogleAnalytics::Update() {
  tQue += platform::Time::deltaTime();
  // Nothing is sent: the line is taken off the queue and dropped.
  if (tQue > kDrainDelay) (void)SessionManager::GetLogScreen();
}
