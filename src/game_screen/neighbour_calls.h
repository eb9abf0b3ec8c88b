#pragma once
// Ads operations the game screen calls that the ads wrapper does not offer on
// every build: each call is made when the wrapper offers the operation and
// gives the answer "no ad" while it does not, so the game goes on at once.
#include "services/ad_manager.h"
#include "services/vireo_sdk.h"

namespace neighbour {

template <class Ads = AdManager>
bool AdsBannerShow(Ads* ads, bool force_disabled) {
  if constexpr (requires(Ads& a) { bool(a.AdsBannerShow(force_disabled)); }) {
    if (ads != nullptr) return ads->AdsBannerShow(force_disabled);
  }
  return false;
}

// True when a fullscreen ad is shown at the placement.
template <class Ads = AdManager>
bool AdShowFullscreen(Ads* ads, int placement) {
  if constexpr (requires(Ads& a) { bool(a.AdShowFullscreen(placement)); }) {
    if (ads != nullptr) return ads->AdShowFullscreen(placement);
  }
  return false;
}

template <class Ads = AdManager>
void RequestBanner(Ads* ads) {
  if constexpr (requires(Ads& a) { a.RequestBanner(); }) {
    if (ads != nullptr) ads->RequestBanner();
  }
}

// A video ad when one is ready, else an interstitial.
template <class Sdk = VireoSdk>
void ShowVideoOrInterstitial(Sdk* sdk) {
  if (sdk == nullptr) return;
  if constexpr (requires(Sdk& s) { bool(s.IsVideoReady()); s.PlayVideo(); }) {
    if (sdk->IsVideoReady()) {
      sdk->PlayVideo();
      return;
    }
  }
  sdk->ShowInterstitial();
}

}  // namespace neighbour
