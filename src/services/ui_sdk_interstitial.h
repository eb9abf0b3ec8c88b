#pragma once
// The cross-promotion carousel with the quit question: three pages of the first
// three catalogue games, each standing for about 3 s, slid in at a fixed speed, a
// gray dot marking the page; the current page's icon and title show below, and
// its buttons open that game, open the developer's page, quit, or close.
#include <array>
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "services/carousel_pages.h"

namespace platform {
class GameObject;
class UILabel;
class UISprite;
}  // namespace platform

class UISdkInterstitial : public platform::Component {
 public:
  // Seconds from showing until the pictures are put in.
  static constexpr float kPictureDelay = 0.1f;
  static constexpr float kPageSeconds = 3.0f;

  struct State {
    platform::WeakRef<UISdkInterstitial> _instance;
    // The page shown, 0..2; the second strip writes it too.
    int _index = 0;
  };
  static State& S() { return platform::ClassState<State>(); }
  static UISdkInterstitial* Instance() { return S()._instance.get(); }

  void Start() override;
  // Shown: the cycle starts again from page 0.
  void OnEnable() override;
  // Hidden.
  void OnDisable() override;
  void Update() override;

  // Buttons.
  void OpenBigURL();
  void OpenCurBannerUrl(platform::GameObject* /*obj*/) { OpenBigURL(); }
  void QuitGame_BtnNo();
  void OnBtnCloseClick(platform::GameObject* /*obj*/) { QuitGame_BtnNo(); }
  void QuitGame_BtnYes();
  void QuitGame_BtnMoreGame();
  void OnDownloadClick() {}

  platform::WeakRef<platform::GameObject> content;
  float distance = carousel::kPageWidth;
  // Slide speed, interface units per second.
  float bounceFri = 3000.0f;
  float time = 0.0f;
  platform::WeakRef<platform::UISprite> dot1, dot2, dot3;
  std::array<platform::WeakRef<platform::UISprite>, carousel::kPages> pop_image;
  platform::WeakRef<platform::UISprite> pop_icon;
  platform::WeakRef<platform::UILabel> pop_name, pop_pinglun;
  // Review-count texts of the three pages. No review count is known, so they stay
  // empty rather than showing a made-up number.
  std::array<std::string, carousel::kPages> pinglunNum;

 private:
  carousel::Dots Dots() const { return {dot1, dot2, dot3}; }
  void ShowPictures();
  void ShowPageDetails();
  // Seconds left until the pictures are put in; below 0 once they are.
  float picture_delay_ = -1.0f;
};
