/*
 * Drives the three-page carousel from a clock that Update advances and restarts after 9 s.
 * Enabling arms a short delay, after which ShowPictures puts in the sprites and resets the strip.
 * Update moves the strip when a page is due and refreshes the icon and title from the shared page
 * index, which OpenBigURL also uses to choose the game.
 */
#include "services/ui_sdk_interstitial.h"

#include <algorithm>

#include "platform/runtime/application.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "services/more_games.h"
#include "services/vireo_sdk.h"

void UISdkInterstitial::Start() { S()._instance = platform::WeakRef<UISdkInterstitial>(*this); }

void UISdkInterstitial::OnEnable() {
  time = 0.0f;
  pinglunNum.fill("");
  picture_delay_ = kPictureDelay;
}

void UISdkInterstitial::OnDisable() {
  S()._index = 0;
  time = 0.0f;
}

void UISdkInterstitial::ShowPictures() {
  if (MoreGames* games = MoreGames::Instance()) {
    for (int i = 0; i < carousel::kPages; ++i) {
      if (platform::UISprite* picture = pop_image[static_cast<size_t>(i)].get()) {
        picture->SetSpriteName(games->GetBannerTexture(i));
      }
    }
  }
  distance = carousel::kPageWidth;
  S()._index = 0;
  carousel::PlaceStrip(content, distance);
  carousel::MarkPage(Dots(), 0, carousel::kDotGray);
}

void UISdkInterstitial::Update() {
  // Runs out once per enabling: after about 0.1 s the value drops below 0, ShowPictures runs, and
  // the negative value keeps this branch shut until OnEnable sets it again.
  if (picture_delay_ >= 0.0f) {
    picture_delay_ -= platform::Time::deltaTime();
    if (picture_delay_ < 0.0f) ShowPictures();
  }
  time += platform::Time::deltaTime();
  // Unscaled time moves the strip while the other clock picks the page; at 3000 units per second a
  // 0.02 s frame moves 60 units.
  const float slide = platform::Time::unscaledDeltaTime() * bounceFri;
  int& page = S()._index;
  if (time > kPageSeconds && distance > 0.0f) {
    // Clamping at exactly 0 ends this branch, so page 1 rests until the clock passes 6 s.
    distance = std::max(0.0f, distance - slide);
    carousel::MarkPage(Dots(), 1, carousel::kDotGray);
    page = 1;
  }
  if (time > 2 * kPageSeconds && time < 3 * kPageSeconds) {
    distance = std::max(-carousel::kPageWidth, distance - slide);
    carousel::MarkPage(Dots(), 2, carousel::kDotGray);
    page = 2;
  }
  if (time > 3 * kPageSeconds) {
    distance = carousel::kPageWidth;
    carousel::MarkPage(Dots(), 0, carousel::kDotGray);
    time = 0.0f;
    page = 0;
  }
  carousel::PlaceStrip(content, distance);
  ShowPageDetails();
}

void UISdkInterstitial::ShowPageDetails() {
  MoreGames* games = MoreGames::Instance();
  if (games == nullptr) return;
  // The second strip writes the index too, so it is clamped to 0..2 before it indexes pinglunNum.
  const int page = std::clamp(S()._index, 0, carousel::kPages - 1);
  if (platform::UISprite* icon = pop_icon.get()) icon->SetSpriteName(games->GetBannerIconTexture(page));
  if (platform::UILabel* name = pop_name.get()) name->SetText(games->GetBannerTitle(page));
  if (platform::UILabel* reviews = pop_pinglun.get()) reviews->SetText(pinglunNum[static_cast<size_t>(page)]);
}

void UISdkInterstitial::OpenBigURL() {
  if (MoreGames* games = MoreGames::Instance()) games->ClickSpecialUrl(S()._index);
}

void UISdkInterstitial::QuitGame_BtnNo() { gameObject().SetActive(false); }
void UISdkInterstitial::QuitGame_BtnYes() { platform::Application::Quit(); }
void UISdkInterstitial::QuitGame_BtnMoreGame() { VireoSdk::OpenMoreGame(); }
