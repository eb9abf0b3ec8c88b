#pragma once
// The analytics wrapper. Its screen-log send has no effect in this system.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class GoogleAnalytics : public platform::Component {
 public:
  struct State {
    platform::WeakRef<GoogleAnalytics> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static GoogleAnalytics* instance() { return S().instance.get(); }

  void Awake() override;

  void LogScreen(const std::string& /*title*/) {}
};
