#pragma once
// The second cross-promotion strip: three pages on a 10 s cycle, eased into place
// by critically damped smoothing, a black dot marking the page. It writes the
// carousel's shared page index.
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"
#include "services/carousel_pages.h"

namespace platform {
class GameObject;
class UISprite;
}  // namespace platform

class ScrollViewController : public platform::Component {
 public:
  static constexpr float kSmoothTime = 0.3f;
  static constexpr float kCycleSeconds = 10.0f;

  void Start() override;
  void Update() override;

  platform::WeakRef<platform::GameObject> content;
  float distance = carousel::kPageWidth;
  // The smoothing's velocity, kept between frames.
  float bounceFri = 0.0f;
  float time = 0.0f;
  platform::WeakRef<platform::UISprite> dot1, dot2, dot3;

 private:
  carousel::Dots Dots() const { return {dot1, dot2, dot3}; }
  void ShowPage(int page);
};
