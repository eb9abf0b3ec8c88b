/*
 * Counts and records what the game asks of its ad clients, and leaves loads, closes, rewards and
 * results to the test.
 */
#include "platform/ads/fake_ads.h"

#include <utility>

namespace platform::ads {

void FakeInterstitial::Show() {
  if (!loaded) return;
  // One finished load pays for one show; a second Show does nothing until FinishLoad is called
  // again.
  loaded = false;
  ++shows;
}

void FakeRewardedVideo::LoadAd(const AdRequest&, const std::string& ad_unit_id) {
  ++loads;
  last_ad_unit_id = ad_unit_id;
}

void FakeRewardedVideo::Show() {
  if (!loaded) return;
  loaded = false;
  ++shows;
  if (reward_during_show) Reward();
}

std::shared_ptr<InterstitialAd> FakeMobileAds::CreateInterstitial(const std::string& ad_unit_id) {
  // The list shares ownership, so a test can still drive an ad the game has let go.
  interstitials.push_back(std::make_shared<FakeInterstitial>(ad_unit_id));
  return interstitials.back();
}

std::shared_ptr<RewardedVideoAd> FakeMobileAds::CreateRewardedVideo() {
  rewarded.push_back(std::make_shared<FakeRewardedVideo>());
  return rewarded.back();
}

void FakeVideoAds::Initialize(const std::string& id, bool test) {
  ++initializations;
  game_id = id;
  test_mode = test;
}

void FakeVideoAds::Show(const std::string& placement, ResultCallback on_result) {
  shown_placements.push_back(placement);
  pending = std::move(on_result);
}

void FakeVideoAds::Deliver(ShowResult result) {
  // Emptied before the call, so a callback may start another Show without its new callback being
  // wiped.
  ResultCallback callback = std::move(pending);
  pending = nullptr;
  if (callback) callback(result);
}

}  // namespace platform::ads
