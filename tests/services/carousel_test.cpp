// The two cross-promotion carousels through their cycles.
#include <ostream>
#include <string>

#include "platform/runtime/transform.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "services/carousel_pages.h"
#include "services/more_games.h"
#include "services/scroll_view_controller.h"
#include "services/store_links.h"
#include "services/ui_sdk_interstitial.h"
#include "services_fixture.h"

namespace {

// Where a carousel stands at a moment of its cycle.
struct Checkpoint {
  // Times must rise within a list, because Walk steps by the difference to the previous checkpoint
  // and cannot go back.
  float at;  // seconds since shown
  int page;
  // The strip moves left as pages advance: one page width for page 0, 0 for page 1 and minus one
  // width for page 2.
  float x;
  float tolerance;
};

}  // namespace

class CarouselTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    games_ = &platform::GameObject::Create("MoreGames").AddComponent<MoreGames>();
    popup_ = &platform::GameObject::Create("popup");
    // The popup is hidden before a carousel is added to it, so the cycle starts when a test shows
    // it and checkpoint times count from there.
    popup_->SetActive(false);
    strip_ = &platform::GameObject::Create("content", popup_->transform());
    for (int i = 0; i < carousel::kPages; ++i) {
      dots_[static_cast<size_t>(i)] = &
          platform::GameObject::Create("dot" + std::to_string(i), popup_->transform()).AddComponent<platform::UISprite>();
    }
  }
  // A template because the two carousels are wired through the same field names. The dots must go
  // in page order, since Walk finds a page's dot by its index.
  template <class Carousel>
  void Wire(Carousel& c) {
    c.content = strip_;
    c.dot1 = dots_[0];
    c.dot2 = dots_[1];
    c.dot3 = dots_[2];
  }
  // Steps to each checkpoint in turn and checks the page, its dot and the strip.
  void Walk(std::initializer_list<Checkpoint> checkpoints, platform::Color marked) {
    float now = 0.0f;
    for (const Checkpoint& p : checkpoints) {
      // Adding 0.5 rounds to the nearest frame. From 0.5 s to 2.9 s at 0.1 s a frame is 24 frames;
      // plain truncation could give 23 when the float quotient falls just short.
      const int frames = static_cast<int>((p.at - now) / kFrame + 0.5f);
      Step(frames);
      // Adds the time really stepped, not the time asked for, so rounding errors do not build up
      // over the list.
      now += static_cast<float>(frames) * kFrame;
      SCOPED_TRACE("at " + std::to_string(p.at) + " s");
      // Both carousels keep their page in this one shared index, so it is read here even when
      // ScrollViewController is under test.
      EXPECT_EQ(UISdkInterstitial::S()._index, p.page);
      EXPECT_NEAR(strip_->transform().localPosition().x, p.x, p.tolerance);
      for (int i = 0; i < carousel::kPages; ++i) {
        const platform::Color want = i == p.page ? marked : platform::Color::White();
        // Comparing red alone is enough as long as the marked colour differs from white in red.
        EXPECT_EQ(dots_[static_cast<size_t>(i)]->color().r, want.r) << "dot " << i;
      }
    }
  }

  MoreGames* games_ = nullptr;
  platform::GameObject* popup_ = nullptr;
  platform::GameObject* strip_ = nullptr;
  std::array<platform::UISprite*, carousel::kPages> dots_{};
};

TEST_F(CarouselTest, TheQuitCarouselStandsThreeSecondsAPageAndStartsOverWhenShownAgain) {
  UISdkInterstitial& c = popup_->AddComponent<UISdkInterstitial>();
  Wire(c);
  platform::UILabel& name = platform::GameObject::Create("name", popup_->transform()).AddComponent<platform::UILabel>();
  platform::UILabel& reviews = platform::GameObject::Create("reviews", popup_->transform()).AddComponent<platform::UILabel>();
  platform::UISprite& picture = platform::GameObject::Create("pic", strip_->transform()).AddComponent<platform::UISprite>();
  c.pop_name = name;
  c.pop_pinglun = reviews;
  c.pop_image[1] = picture;
  popup_->SetActive(true);

  // Slides run at 3000 units a second, about 0.3 s each.
  Walk({{0.5f, 0, carousel::kPageWidth, 0.0f},
        {2.9f, 0, carousel::kPageWidth, 0.0f},
        {3.5f, 1, 0.0f, 0.0f},
        {5.9f, 1, 0.0f, 0.0f},
        {6.5f, 2, -carousel::kPageWidth, 0.0f},
        {9.5f, 0, carousel::kPageWidth, 0.0f}},
       carousel::kDotGray);
  EXPECT_EQ(picture.spriteName(), MoreGames::PictureSprite(1));
  EXPECT_EQ(name.text(), games_->GetBannerTitle(0));
  EXPECT_EQ(reviews.text(), "") << "no made-up review count";

  // The walk ended at 9.5 s, with page 0 back since 9 s. Another 3.5 s leads to 13 s, past the
  // change at 12 s, so page 1 is showing.
  Step(35);
  EXPECT_EQ(UISdkInterstitial::S()._index, 1);
  EXPECT_EQ(name.text(), games_->GetBannerTitle(1));
  c.OpenBigURL();
  EXPECT_EQ(DesktopOpened(), std::vector<std::string>{*store_links::AppDetailsAddress(games_->moregame_url[1])});

  c.QuitGame_BtnNo();
  EXPECT_FALSE(popup_->activeSelf());
  // Closing resets the shared index at once, and showing the popup again restarts the timing: page
  // 1 comes after three seconds, as on the first showing.
  EXPECT_EQ(UISdkInterstitial::S()._index, 0);
  popup_->SetActive(true);
  Walk({{0.5f, 0, carousel::kPageWidth, 0.0f}, {3.5f, 1, 0.0f, 0.0f}}, carousel::kDotGray);
}

TEST_F(CarouselTest, TheSecondStripEasesItsPagesInOnATenSecondCycle) {
  ScrollViewController& c = popup_->AddComponent<ScrollViewController>();
  Wire(c);
  popup_->SetActive(true);
  // At 1.2 s the index is already 1 while the strip is still sliding, so any place between one
  // page width and 0 is accepted. Later stops allow one unit because easing need not land exactly;
  // the return to page 0 must be exact.
  Walk({{0.5f, 0, carousel::kPageWidth, 0.0f},
        {1.2f, 1, carousel::kPageWidth / 2.0f, carousel::kPageWidth / 2.0f},
        {4.5f, 1, 0.0f, 1.0f},
        {8.0f, 2, -carousel::kPageWidth, 1.0f},
        {10.5f, 0, carousel::kPageWidth, 0.0f}},
       platform::Color::Black());
}
