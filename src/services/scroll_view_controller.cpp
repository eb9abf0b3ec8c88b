/*
 * Runs a clock that eases a three-page strip sideways and starts over after 10 s. Update advances
 * the clock, picks the target from it and places the strip; the page number goes into
 * UISdkInterstitial's state, where its buttons and details read it.
 */
#include "services/scroll_view_controller.h"

#include "platform/core/mathf.h"
#include "platform/runtime/time.h"
#include "services/ui_sdk_interstitial.h"

namespace {

// When the second and the third page slide in, in seconds of the cycle.
constexpr float kSecondPageAt = 1.0f;
constexpr float kThirdPageAt = 5.0f;

}  // namespace

void ScrollViewController::ShowPage(int page) {
  carousel::MarkPage(Dots(), page, platform::Color::Black());
  UISdkInterstitial::S()._index = page;
}

void ScrollViewController::Start() {
  distance = carousel::kPageWidth;
  carousel::PlaceStrip(content, distance);
  ShowPage(0);
}

void ScrollViewController::Update() {
  const float dt = platform::Time::deltaTime();
  time += dt;
  // Once page 2 has pulled the distance below 0 this test fails, so the strip is not drawn back to
  // page 1.
  if (time > kSecondPageAt && distance >= 0.0f) {
    distance = platform::Mathf::SmoothDamp(distance, 0.0f, bounceFri, kSmoothTime, dt);
    ShowPage(1);
  }
  if (time > kThirdPageAt && time < kCycleSeconds) {
    distance = platform::Mathf::SmoothDamp(distance, -carousel::kPageWidth, bounceFri, kSmoothTime, dt);
    ShowPage(2);
  }
  if (time > kCycleSeconds) {
    distance = carousel::kPageWidth;
    time = 0.0f;
    ShowPage(0);
  }
  carousel::PlaceStrip(content, distance);
}
