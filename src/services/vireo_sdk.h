#pragma once
// The single way to the outside ad and platform services: it starts the mobile-ads
// client (interstitial and rewarded video) and the video-ads service once per run,
// shows an interstitial or a video when the game screen or the menus ask, shows
// Android toasts, and opens the store's pages and the quit dialog. Off Android the
// interstitial and the toast do nothing (the toast is logged) and nothing waits on
// an ad. It holds no game state.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ads_clients.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/template.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class GameObject;
}

class VireoSdk : public platform::Component {
 public:
  using Callback = std::function<void()>;

  // The video-ads service's placement of rewarded videos.
  static constexpr const char* kVideoPlacement = "rewardedVideo";
  static constexpr const char* kVideoNotReadyToast = "Sorry,video is not ready ,please wait !";

  struct State {
    platform::WeakRef<VireoSdk> instance;
    bool IsAdInitDone = false;
    std::shared_ptr<platform::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<platform::ads::RewardedVideoAd> videoAd;
    // Held from the moment a rewarded video shows until its reward runs it.
    Callback rewarded_callback;
    // Held from the moment the video service shows until its result runs them.
    Callback _handleFinished, _handleSkipped, _handleFailed, _onContinue;
    // Interstitials asked for in this run, shown or not.
    int interstitials_requested = 0;

    // Account configuration.
    std::string adUnitId = "chess-interstitial-main";
    std::string adBannerId = "chess-banner-main";
    // "" keeps the rewarded client from ever showing.
    std::string rewardedAdUnitId = "chess-rewarded-main";
    std::string velmoVideoId = "4172093";
    // The store developer account, words joined by "+".
    std::string dev_name = "Lanternfield+Games";
  };
  static State& S() { return platform::ClassState<State>(); }
  // The live wrapper; when none is registered, the first one in the scene.
  static VireoSdk* instance();

  void Awake() override;
  void Start() override { OnInit(); }

  // Starts the clients once per run, then makes the cross-promotion panel.
  void OnInit();

  // Android: shows a loaded interstitial, else starts loading one.
  static void ShowInterstitial();
  static bool IsVideoReady();
  static void PlayVideo(Callback callback = nullptr) { ShowVideoAd(std::move(callback)); }
  // A video through the video service when it is ready, else a loaded rewarded
  // video; otherwise a load starts and the "not ready" toast shows.
  static void ShowVideoAd(Callback callback);
  // A video when one is ready, else an interstitial.
  static void ShowInterstitialAndVideoAd();
  // Shows a placement of the video service ("" for its default one); the callback
  // matching the result runs, then onContinue.
  static void ShowAd(const std::string& zone = "", Callback finished = nullptr, Callback skipped = nullptr,
                     Callback failed = nullptr, Callback onContinue = nullptr);
  // The video service's readiness for its default placement; the zone is not asked.
  static bool IsReady(const std::string& zone = "");
  // Android: a long system toast, made on the interface thread.
  static void showToast(const std::string& msg);

  // This game's store page, the developer's store page, the quit dialog.
  static void RateApp();
  static void OpenMoreGame();
  static void OnQuitGame();

  // The cross-promotion panel's template and its instance.
  platform::Template moregameObj;
  platform::WeakRef<platform::GameObject> curMoreGameObj;

 private:
  static void InitVideoAd();
  static void InitAd();
  void InitMoreGame();
  static void OnRewardedVideoComplete(platform::DeviceContext& device);
  static void HandleShowResult(platform::DeviceContext& device, platform::ads::ShowResult result);
};
