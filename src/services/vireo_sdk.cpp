/*
 * Fronts two video ad sources and an interstitial, and forwards the store and quit actions. OnInit
 * sets the ads up once per shared state; the show calls then start a loaded ad or, for the
 * interstitial and the rewarded video, ask for a load. Callbacks wait in that state, not in the
 * component, and the result handlers take them out before running them. Those handlers are given
 * the device they were started under, so they reach the same state whichever device is current
 * when they run.
 */
#include "services/vireo_sdk.h"

#include <exception>
#include <utility>

#include "platform/android/android_bridge.h"
#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/single_instance.h"
#include "platform/runtime/world.h"
#include "services/more_games.h"
#include "services/quit_game_normal.h"
#include "services/store_links.h"

namespace {

using platform::ads::ShowResult;

bool OnAndroid() { return platform::android::Bridge().isAndroid(); }

// Takes a held callback out of its slot, so it runs at most once and a callback
// that starts another show keeps the one that show holds.
VireoSdk::Callback Take(VireoSdk::Callback& slot) {
  VireoSdk::Callback taken = std::move(slot);
  // Moving alone does not promise an empty slot, so it is cleared explicitly.
  slot = nullptr;
  return taken;
}

void RunIfSet(const VireoSdk::Callback& callback) {
  if (callback) callback();
}

}  // namespace

VireoSdk* VireoSdk::instance() {
  if (VireoSdk* live = S().instance.get()) return live;
  // A found component is registered, so later calls skip the search while it lives.
  if (VireoSdk* found = platform::FindObjectOfType<VireoSdk>()) {
    S().instance = platform::WeakRef<VireoSdk>(*found);
    return found;
  }
  return nullptr;
}

void VireoSdk::Awake() {
  gameObject().SetName("VireoSdk");
  platform::ClaimSingleInstance(S().instance, *this);
}

void VireoSdk::OnInit() {
  if (!S().IsAdInitDone) {
    // Set before the two calls, so an OnInit reached from within them does not set the ads up
    // again. The panel step below is outside the flag and runs on each call.
    S().IsAdInitDone = true;
    InitVideoAd();
    InitAd();
  }
  InitMoreGame();
}

void VireoSdk::InitVideoAd() { platform::ads::VideoAds().Initialize(S().velmoVideoId, false); }

void VireoSdk::InitAd() {
  State& s = S();
  platform::DeviceContext& device = platform::DeviceContext::Current();
  // Made on and off Android, unlike the interstitial below, and bound before its load starts so
  // that no early event is missed.
  s.videoAd = platform::ads::MobileAds().CreateRewardedVideo();
  // Bound under this device's state, so a second binding replaces the first.
  s.videoAd->OnAdRewarded.Bind(&s, [&device] { OnRewardedVideoComplete(device); });
  s.videoAd->LoadAd(platform::ads::AdRequest{}, s.rewardedAdUnitId);
  if (!OnAndroid()) return;
  // No interstitial is asked for now: the first request starts the first load.
  s.interstitialAd = platform::ads::MobileAds().CreateInterstitial(s.adUnitId);
  // The handler belongs to the ad itself; a shared pointer in it would keep the ad alive for as
  // long as the binding stands.
  std::weak_ptr<platform::ads::InterstitialAd> closed_ad = s.interstitialAd;
  s.interstitialAd->OnAdClosed.Bind(&s, [closed_ad] {
    // The next one loads at once, so later requests find one ready.
    if (auto ad = closed_ad.lock()) ad->LoadAd(platform::ads::AdRequest{});
  });
}

void VireoSdk::InitMoreGame() {
  if (!moregameObj) return;
  if (platform::GameObject* panel = platform::Instantiate(moregameObj)) curMoreGameObj = panel;
}

void VireoSdk::ShowInterstitial() {
  State& s = S();
  // Counts requests, including those that show nothing.
  ++s.interstitials_requested;
  if (!OnAndroid()) {
    platform::Log::Info("ShowInterstitial: no ads on this platform");
    return;
  }
  if (!s.interstitialAd) return;
  if (s.interstitialAd->IsLoaded()) {
    s.interstitialAd->Show();
  } else {
    // A request that finds no loaded ad shows nothing and only starts a load: the first one loads,
    // and a later one shows once that load has finished.
    s.interstitialAd->LoadAd(platform::ads::AdRequest{});
  }
}

bool VireoSdk::IsVideoReady() {
  const State& s = S();
  return platform::ads::VideoAds().IsReady() || (s.videoAd && s.videoAd->IsLoaded());
}

void VireoSdk::ShowVideoAd(Callback callback) {
  // VideoAds is tried first, then the rewarded video. When neither is ready the callback is
  // dropped without running and the toast is shown; a load started on the way serves a later call.
  if (platform::ads::VideoAds().IsReady()) {
    ShowAd(kVideoPlacement, std::move(callback));
    return;
  }
  State& s = S();
  if (!s.rewardedAdUnitId.empty() && s.videoAd) {
    if (s.videoAd->IsLoaded()) {
      // Held before the show, so a reward raised while showing finds it.
      s.rewarded_callback = std::move(callback);
      s.videoAd->Show();
      return;
    }
    s.videoAd->LoadAd(platform::ads::AdRequest{}, s.rewardedAdUnitId);
  }
  showToast(kVideoNotReadyToast);
}

void VireoSdk::ShowInterstitialAndVideoAd() {
  // One of the two is asked for, not both.
  if (IsVideoReady()) {
    PlayVideo(nullptr);
  } else {
    ShowInterstitial();
  }
}

void VireoSdk::OnRewardedVideoComplete(platform::DeviceContext& device) {
  // Taking the callback out first means a repeated reward event finds an empty slot.
  RunIfSet(Take(device.State<State>().rewarded_callback));
}

void VireoSdk::ShowAd(const std::string& zone, Callback finished, Callback skipped, Callback failed,
                      Callback onContinue) {
  State& s = S();
  if (!IsReady(zone)) {
    // Nothing will report a result, so nothing is held.
    s._handleFinished = s._handleSkipped = s._handleFailed = s._onContinue = nullptr;
    platform::Log::Warning("Unable to show ad. The ad placement zone " + (zone.empty() ? std::string("default") : zone) +
                           " is not ready.");
    return;
  }
  // Stored before Show, so that a result reported before Show returns still finds its handlers.
  s._handleFinished = std::move(finished);
  s._handleSkipped = std::move(skipped);
  s._handleFailed = std::move(failed);
  s._onContinue = std::move(onContinue);
  platform::Log::Info("Showing ad now...");
  platform::DeviceContext& device = platform::DeviceContext::Current();
  platform::ads::VideoAds().Show(zone, [&device](ShowResult result) { HandleShowResult(device, result); });
}

void VireoSdk::HandleShowResult(platform::DeviceContext& device, ShowResult result) {
  State& s = device.State<State>();
  // All four slots are emptied before any handler runs, so a handler that calls ShowAd can fill
  // them anew without this result clearing or running the new ones. A skipped ad runs skipped and
  // then on_continue, each if set; the other two are discarded.
  const Callback finished = Take(s._handleFinished);
  const Callback skipped = Take(s._handleSkipped);
  const Callback failed = Take(s._handleFailed);
  const Callback on_continue = Take(s._onContinue);
  switch (result) {
    case ShowResult::Failed:
      platform::Log::Error("The ad failed to be shown.");
      RunIfSet(failed);
      break;
    case ShowResult::Skipped:
      platform::Log::Warning("The ad was skipped before reaching the end.");
      RunIfSet(skipped);
      break;
    case ShowResult::Finished:
      platform::Log::Info("The ad was successfully shown.");
      RunIfSet(finished);
      break;
  }
  RunIfSet(on_continue);
}

// The zone is ignored, so each zone gets the same answer.
bool VireoSdk::IsReady(const std::string& /*zone*/) { return platform::ads::VideoAds().IsReady(); }

void VireoSdk::showToast(const std::string& msg) {
  if (!OnAndroid()) {
    // No interface thread to post to: the desktop bridge logs the toast.
    platform::android::Bridge().ShowToast(msg, platform::android::ToastDuration::Long);
    return;
  }
  std::shared_ptr<platform::android::AndroidBridge> bridge = platform::android::SharedBridge();
  // The closure owns a copy of the message and a share of the bridge, since it may run after
  // showToast has returned.
  const bool posted = bridge->RunOnUiThread([bridge, msg] {
    // A refusal on the interface thread must not take the app down.
    try {
      bridge->ShowToast(msg, platform::android::ToastDuration::Long);
    } catch (const std::exception& e) {
      platform::Log::Error(std::string("showToast: the toast could not be shown: ") + e.what());
    } catch (...) {
      platform::Log::Error("showToast: the toast could not be shown");
    }
  });
  if (!posted) platform::Log::Warning("showToast: no current activity, the toast is not shown");
}

void VireoSdk::RateApp() { MoreGames::RateCurApp(); }

void VireoSdk::OpenMoreGame() {
  // A developer name that fails its check is logged and opens nothing.
  store_links::OpenAddress(store_links::DeveloperPageAddress(S().dev_name), "developer name");
}

void VireoSdk::OnQuitGame() {
  // Without a registered dialog the request does nothing.
  if (QuitGameNormal* quit = QuitGameNormal::Instance()) quit->ShowUI();
}
