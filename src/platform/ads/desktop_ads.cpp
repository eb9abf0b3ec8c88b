/*
 * Stands in for real ads by logging requests and never reporting an ad as loaded. The interstitial
 * and rewarded objects raise none of their events, so code waiting for a close or a reward is not
 * called. The video service does answer, with Failed.
 */
#include "platform/ads/desktop_ads.h"

#include "platform/core/log.h"

namespace platform::ads {
namespace {

class DesktopInterstitial : public InterstitialAd {
 public:
  explicit DesktopInterstitial(std::string ad_unit_id) : ad_unit_id_(std::move(ad_unit_id)) {}
  void LoadAd(const AdRequest&) override {
    Log::Info("Interstitial " + ad_unit_id_ + ": load requested; no ads on this platform");
  }
  bool IsLoaded() const override { return false; }
  void Show() override { Log::Info("Interstitial " + ad_unit_id_ + ": nothing to show on this platform"); }

 private:
  // Used only to tell the interstitials apart in the log.
  std::string ad_unit_id_;
};

class DesktopRewardedVideo : public RewardedVideoAd {
 public:
  // The unit id comes with the load and is not kept, which is why the line logged by Show has
  // none.
  void LoadAd(const AdRequest&, const std::string& ad_unit_id) override {
    Log::Info("Rewarded video " + ad_unit_id + ": load requested; no ads on this platform");
  }
  bool IsLoaded() const override { return false; }
  void Show() override { Log::Info("Rewarded video: nothing to show on this platform"); }
};

}  // namespace

std::shared_ptr<InterstitialAd> DesktopMobileAds::CreateInterstitial(const std::string& ad_unit_id) {
  Log::Info("Interstitial " + ad_unit_id + " created; no ads on this platform");
  return std::make_shared<DesktopInterstitial>(ad_unit_id);
}

std::shared_ptr<RewardedVideoAd> DesktopMobileAds::CreateRewardedVideo() {
  return std::make_shared<DesktopRewardedVideo>();
}

void DesktopVideoAds::Initialize(const std::string& game_id, bool test_mode) {
  // isInitialized turns true from here on, although isSupported and IsReady stay false.
  initialized_ = true;
  Log::Info("Video ads " + game_id + (test_mode ? " (test mode)" : "") + ": no ads on this platform");
}

void DesktopVideoAds::Show(const std::string& placement, ResultCallback on_result) {
  Log::Info("Video ads: placement " + (placement.empty() ? std::string("default") : placement) +
            " cannot show on this platform");
  // Runs before Show returns, so the caller must have its own state set before it calls Show.
  if (on_result) on_result(ShowResult::Failed);
}

}  // namespace platform::ads
