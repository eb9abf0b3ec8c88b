#include "platform/ads/ads_clients.h"

#include "platform/ads/desktop_ads.h"
#include "platform/runtime/device_context.h"

namespace platform::ads {
namespace {

struct ClientsSlot {
  std::shared_ptr<MobileAdsClient> mobile = std::make_shared<DesktopMobileAds>();
  std::shared_ptr<VideoAdsService> video = std::make_shared<DesktopVideoAds>();
};

ClientsSlot& Slot() { return ClassState<ClientsSlot>(); }

}  // namespace

MobileAdsClient& MobileAds() { return *Slot().mobile; }
VideoAdsService& VideoAds() { return *Slot().video; }

// Replacing a client can destroy the old one, so references taken earlier must not be kept.
void InstallAdsClients(std::shared_ptr<MobileAdsClient> mobile, std::shared_ptr<VideoAdsService> video) {
  Slot().mobile = mobile ? std::move(mobile) : std::make_shared<DesktopMobileAds>();
  Slot().video = video ? std::move(video) : std::make_shared<DesktopVideoAds>();
}

}  // namespace platform::ads
