#pragma once
// The ad clients the game uses, as interfaces: the mobile-ads client's interstitial
// and rewarded video, and the video-ads service with named placements. Each device
// has one set; it is the desktop stand-in (nothing ever loads or shows, every
// request is logged) unless a test installs fakes.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_event.h"

namespace platform::ads {

// What an ad load asks for; this game never adds targeting.
struct AdRequest {};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Raised when the player closes a shown interstitial.
  AdEvent OnAdClosed;
};

class RewardedVideoAd {
 public:
  virtual ~RewardedVideoAd() = default;
  virtual void LoadAd(const AdRequest& request, const std::string& ad_unit_id) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // Raised when the player has watched a shown video far enough to be rewarded.
  AdEvent OnAdRewarded;
};

class MobileAdsClient {
 public:
  virtual ~MobileAdsClient() = default;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& ad_unit_id) = 0;
  virtual std::shared_ptr<RewardedVideoAd> CreateRewardedVideo() = 0;
};

enum class ShowResult { Failed, Skipped, Finished };

class VideoAdsService {
 public:
  using ResultCallback = std::function<void(ShowResult)>;
  virtual ~VideoAdsService() = default;
  virtual void Initialize(const std::string& game_id, bool test_mode) = 0;
  // Readiness of a placement; "" is the default placement.
  virtual bool IsReady(const std::string& placement = "") const = 0;
  // Shows a placement ("" for the default one); the callback gets its result.
  virtual void Show(const std::string& placement, ResultCallback on_result) = 0;
  virtual bool isInitialized() const = 0;
  virtual bool isShowing() const = 0;
  virtual bool isSupported() const = 0;
};

// The current device's clients.
MobileAdsClient& MobileAds();
VideoAdsService& VideoAds();
// Replaces the current device's clients; a null one puts its desktop stand-in back.
void InstallAdsClients(std::shared_ptr<MobileAdsClient> mobile, std::shared_ptr<VideoAdsService> video);

}  // namespace platform::ads
