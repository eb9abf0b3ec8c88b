#pragma once
// The ad clients of a desktop device: no ad ever loads, none is ready and none
// shows; every request is logged. A show of the video service reports Failed at
// once, so nothing waits on an ad.
#include "platform/ads/ads_clients.h"

namespace platform::ads {

class DesktopMobileAds : public MobileAdsClient {
 public:
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& ad_unit_id) override;
  std::shared_ptr<RewardedVideoAd> CreateRewardedVideo() override;
};

class DesktopVideoAds : public VideoAdsService {
 public:
  void Initialize(const std::string& game_id, bool test_mode) override;
  bool IsReady(const std::string& /*placement*/) const override { return false; }
  void Show(const std::string& placement, ResultCallback on_result) override;
  bool isInitialized() const override { return initialized_; }
  bool isShowing() const override { return false; }
  bool isSupported() const override { return false; }

 private:
  bool initialized_ = false;
};

}  // namespace platform::ads
