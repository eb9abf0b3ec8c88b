// The ads of the game screen: an interstitial asked for on pause, and at the end of
// a game a video when one is ready, else an interstitial; the game goes on at once
// whatever the ads do.
#include <memory>
#include <ostream>
#include <string>

#include "../game_screen/game_screen_fixture.h"
#include "platform/ads/fake_ads.h"
#include "platform/android/fake_android_bridge.h"
#include "platform/core/log.h"
#include "services/vireo_sdk.h"

namespace {

struct EndCase {
  const char* name;
  bool android;
  bool service_ready;
  bool rewarded_loaded;
  // Expected at the end of the game.
  size_t service_shows;
  int rewarded_shows;
  int interstitial_loads;  // one from the pause, one more when no video was ready
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class GamePlacementsTest : public GameScreenTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  void UseAndroidFakes() {
    Run([&] {
      platform::android::InstallBridge(bridge_);
      platform::ads::InstallAdsClients(mobile_, video_);
    });
  }

  std::shared_ptr<platform::android::FakeAndroidBridge> bridge_ = std::make_shared<platform::android::FakeAndroidBridge>();
  std::shared_ptr<platform::ads::FakeMobileAds> mobile_ = std::make_shared<platform::ads::FakeMobileAds>();
  std::shared_ptr<platform::ads::FakeVideoAds> video_ = std::make_shared<platform::ads::FakeVideoAds>();
};

TEST_P(GamePlacementsTest, PauseAsksForAnInterstitialAndTheEndPlaysAVideoWhenOneIsReady) {
  const EndCase& c = GetParam();
  platform::LogCapture log;
  if (c.android) UseAndroidFakes();
  StartTwoPlayers();
  Play("e4");

  Click("panel_game/button_pause");
  EXPECT_TRUE(Shown("gamePause"));
  if (c.android) {
    ASSERT_EQ(mobile_->interstitials.size(), 1u);
    EXPECT_EQ(mobile_->interstitials[0]->loads, 1) << "the first request only starts a load";
    video_->ready = c.service_ready;
    if (c.rewarded_loaded) mobile_->rewarded[0]->FinishLoad();
  }

  Click("gamePause/gamePause_set_offline/button_resign");
  WaitForGameOverPanel();
  if (c.android) {
    EXPECT_EQ(video_->shown_placements.size(), c.service_shows);
    EXPECT_EQ(mobile_->rewarded[0]->shows, c.rewarded_shows);
    EXPECT_EQ(mobile_->interstitials[0]->loads, c.interstitial_loads);
    EXPECT_EQ(bridge_->pendingTasks(), 0u) << "no toast at the end of a game";
    // The video was played with nothing to run when it pays out or ends.
    EXPECT_NO_THROW(mobile_->rewarded[0]->Reward());
    if (video_->pending) {
      EXPECT_NO_THROW(video_->Deliver(platform::ads::ShowResult::Finished));
    }
  } else {
    EXPECT_EQ(log.Count("ShowInterstitial: no ads on this platform"), 2u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ads, GamePlacementsTest,
    ::testing::Values(EndCase{"ServiceVideoReady", true, true, false, 1, 0, 1},
                      EndCase{"RewardedVideoLoaded", true, false, true, 0, 1, 1},
                      EndCase{"NoVideoReady", true, false, false, 0, 0, 2},
                      EndCase{"Desktop", false, false, false, 0, 0, 0}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });
