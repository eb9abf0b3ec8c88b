#include "services/vireo_sdk.h"

#include "platform/core/log.h"
#include "platform/runtime/single_instance.h"

void VireoSdk::Awake() { platform::ClaimSingleInstance(S().instance, *this); }

void VireoSdk::ShowInterstitial() {
  ++S().interstitials_requested;
  platform::Log::Info("ShowInterstitial: no ad on this platform");
}
