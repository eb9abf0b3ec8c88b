#pragma once
// Scriptable ad clients for tests. Loads stay pending until the test finishes them;
// a shown interstitial stays on screen until the test closes it; a rewarded video
// pays out when the test rewards it; the video service is ready when told so and
// holds a show's result callback until the test delivers a result.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ads_clients.h"

namespace platform::ads {

class FakeInterstitial : public InterstitialAd {
 public:
  explicit FakeInterstitial(std::string ad_unit_id) : ad_unit_id(std::move(ad_unit_id)) {}
  void LoadAd(const AdRequest&) override { ++loads; }
  bool IsLoaded() const override { return loaded; }
  void Show() override;

  // A pending load completes.
  void FinishLoad() { loaded = true; }
  // The player closes the shown ad.
  void Close() { OnAdClosed.Raise(); }

  std::string ad_unit_id;
  int loads = 0;
  int shows = 0;
  bool loaded = false;
};

class FakeRewardedVideo : public RewardedVideoAd {
 public:
  void LoadAd(const AdRequest&, const std::string& ad_unit_id) override;
  bool IsLoaded() const override { return loaded; }
  void Show() override;

  void FinishLoad() { loaded = true; }
  // The player watched the shown video.
  void Reward() { OnAdRewarded.Raise(); }

  int loads = 0;
  int shows = 0;
  bool loaded = false;
  // Some clients pay out before Show returns.
  bool reward_during_show = false;
  std::string last_ad_unit_id;
};

class FakeMobileAds : public MobileAdsClient {
 public:
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& ad_unit_id) override;
  std::shared_ptr<RewardedVideoAd> CreateRewardedVideo() override;

  // The clients made so far, in order.
  std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
  std::vector<std::shared_ptr<FakeRewardedVideo>> rewarded;
};

class FakeVideoAds : public VideoAdsService {
 public:
  void Initialize(const std::string& game_id, bool test_mode) override;
  bool IsReady(const std::string& /*placement*/) const override { return ready; }
  void Show(const std::string& placement, ResultCallback on_result) override;
  bool isInitialized() const override { return initializations > 0; }
  bool isShowing() const override { return static_cast<bool>(pending); }
  bool isSupported() const override { return true; }

  // Ends the current show with a result.
  void Deliver(ShowResult result);

  bool ready = false;
  int initializations = 0;
  std::string game_id;
  bool test_mode = false;
  std::vector<std::string> shown_placements;
  ResultCallback pending;
};

}  // namespace platform::ads
