#include "services/google_analytics.h"

#include "platform/runtime/single_instance.h"
#include "platform/runtime/time.h"
#include "session/session_manager.h"

void GoogleAnalytics::Awake() { platform::ClaimSingleInstance(S().instance, *this); }

void GoogleAnalytics::Update() {
  tQue += platform::Time::deltaTime();
  // Nothing is sent: the line is taken off the queue and dropped.
  if (tQue > kDrainDelay) (void)SessionManager::GetLogScreen();
}
