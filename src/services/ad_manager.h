#pragma once
// The fullscreen-ad policy and ad-cache requests. In this system no ad is ever
// shown through it: fullscreen placements answer no, banners take no space and
// cache requests have no effect, so callers go on at once and lay out the screen
// without a banner.
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class AdManager : public platform::Component {
 public:
  // The placements the game asks about: loading the game scene from the menus,
  // and the end of a game.
  static constexpr int kGameLoadPlacement = 1;
  static constexpr int kGameOverPlacement = 2;

  struct State {
    platform::WeakRef<AdManager> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static AdManager* instance() { return S().instance.get(); }

  // Lends the session hub its calls; the last one to end takes them back.
  AdManager();
  ~AdManager() override;
  // A duplicate removes only itself; the object it sits on stays.
  void Awake() override;

  // Whether a fullscreen ad was shown at the placement: never.
  bool AdShowFullscreen(int /*placement_id*/) { return false; }
  // Whether a banner takes screen space: never.
  bool AdsBannerShow(bool /*force_disabled*/) { return false; }
  void AdInit() {}
  void AdsCache(int /*id*/, bool /*intitalise*/) {}
  void RequestInterstitial() {}
  void RequestBanner() {}

  bool banner_state = false;
};
