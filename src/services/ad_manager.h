#pragma once
// The fullscreen-ad policy and ad-cache requests. In this system no ad is ever
// shown: fullscreen placements answer no, banners take no space and cache requests
// have no effect, so callers go on at once.
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class AdManager : public platform::Component {
 public:
  struct State {
    platform::WeakRef<AdManager> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static AdManager* instance() { return S().instance.get(); }

  void Awake() override;

  // Always false: no banner takes screen space.
  bool AdsBannerShow(bool /*force_disabled*/) { return false; }
  void AdInit() {}
  void AdsCache(int /*id*/, bool /*intitalise*/) {}

  bool banner_state = false;
};
