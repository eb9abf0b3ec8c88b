#pragma once
// The publisher-SDK wrapper. On this platform no ad is ever shown: an interstitial
// request is logged and the caller goes on at once.
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class VireoSdk : public platform::Component {
 public:
  struct State {
    platform::WeakRef<VireoSdk> instance;
    // Interstitials asked for in this run.
    int interstitials_requested = 0;
  };
  static State& S() { return platform::ClassState<State>(); }
  static VireoSdk* instance() { return S().instance.get(); }

  void Awake() override;

  void ShowInterstitial();
};
