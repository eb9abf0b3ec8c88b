#pragma once
// The analytics wrapper and the drain of the session hub's diagnostic log queue.
// Nothing is sent in this system: the screen log has no effect, and after the
// component's first 0.3 s one queued line a frame is taken and discarded, so a full
// queue of ten lines empties over ten frames. It runs last in the frame.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class GoogleAnalytics : public platform::Component {
 public:
  static constexpr int kExecutionOrder = 1000;
  // Seconds of the component's life before the drain starts.
  static constexpr float kDrainDelay = 0.3f;

  struct State {
    platform::WeakRef<GoogleAnalytics> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static GoogleAnalytics* instance() { return S().instance.get(); }

  // Lends the session hub its screen log; the last one to end takes it back.
  GoogleAnalytics();
  ~GoogleAnalytics() override;
  // A duplicate removes its whole object at once.
  void Awake() override;
  void Update() override;

  void LogScreen(const std::string& /*title*/) {}

  // Seconds since the component became active; never reset.
  float tQue = 0.0f;
};
