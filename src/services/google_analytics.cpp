#include "services/google_analytics.h"

#include "platform/runtime/single_instance.h"

void GoogleAnalytics::Awake() {
  platform::ClaimSingleInstance(S().instance, *this);
}
