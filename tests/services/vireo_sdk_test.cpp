// The ads wrapper on the Android fakes and on the desktop stand-ins.
#include <ostream>
#include <string>

#include "services_fixture.h"

using platform::ads::ShowResult;

// Drives the VireoSdk wrapper through its static calls and checks what reaches the ad clients, the
// toast bridge and the log. The fakes have to be installed before StartSdk, whose first frame
// hooks the wrapper up to the clients. After that a test sets what is ready, asks for an ad and
// plays the client's part by finishing a load, paying a reward or delivering a result. Callbacks
// handed over with a show belong to that show alone and run at most once.
TEST_F(ServicesTest, TheFirstInterstitialRequestOnlyLoadsAndAClosedAdLoadsTheNext) {
  UseAndroidFakes();
  StartSdk();
  ASSERT_EQ(mobile_->interstitials.size(), 1u);
  EXPECT_EQ(interstitial().ad_unit_id, VireoSdk::S().adUnitId);
  EXPECT_EQ(interstitial().loads, 0) << "nothing is asked for at start-up";

  VireoSdk::ShowInterstitial();
  EXPECT_EQ(interstitial().loads, 1);
  EXPECT_EQ(interstitial().shows, 0);

  interstitial().FinishLoad();
  VireoSdk::ShowInterstitial();
  EXPECT_EQ(interstitial().shows, 1);
  EXPECT_EQ(interstitial().loads, 1);

  interstitial().Close();
  EXPECT_EQ(interstitial().loads, 2) << "the next one loads as soon as one closes";
}

TEST_F(ServicesTest, OnTheDesktopNothingShowsNothingWaitsAndTheToastIsLogged) {
  StartSdk();
  bool called = false;
  VireoSdk::ShowInterstitial();
  EXPECT_FALSE(VireoSdk::IsVideoReady());
  // Neither callback may ever run, because on the desktop no video is played that could pay out.
  // The steps below give a late call the time to show itself.
  VireoSdk::PlayVideo([&] { called = true; });
  VireoSdk::ShowAd("", [&] { called = true; });
  Step(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(log_.Count("Toast (not shown on this platform): Sorry,video is not ready ,please wait !"), 1u);
  EXPECT_TRUE(log_.Contains("Unable to show ad. The ad placement zone default is not ready."));
  // The request is counted even though no ad can be shown here.
  EXPECT_EQ(VireoSdk::S().interstitials_requested, 1);
  // Off Android this game's store page is not looked up.
  VireoSdk::RateApp();
  EXPECT_TRUE(DesktopOpened().empty());
}

TEST_F(ServicesTest, AnotherWrapperNeverStartsTheClientsAgain) {
  UseAndroidFakes();
  VireoSdk& first = StartSdk();
  platform::GameObject& second = platform::GameObject::Create("second");
  second.AddComponent<VireoSdk>();
  // The duplicate removes itself in this frame, so its object can no longer be found and the first
  // wrapper stays the live one.
  Step();
  EXPECT_EQ(platform::GameObject::Find("second"), nullptr) << "a duplicate removes its object";
  EXPECT_EQ(VireoSdk::instance(), &first);

  // A wrapper made after the first is gone is live, but the clients stay those of the run.
  platform::DestroyImmediate(first.gameObject());
  // The first wrapper is destroyed at once and not at the end of a frame, so the new one finds the
  // place free and is not taken for a duplicate.
  VireoSdk& third = StartSdk();
  EXPECT_EQ(VireoSdk::instance(), &third);
  EXPECT_EQ(video_->initializations, 1);
  EXPECT_EQ(video_->game_id, VireoSdk::S().velmoVideoId);
  EXPECT_FALSE(video_->test_mode);
  EXPECT_EQ(mobile_->rewarded.size(), 1u);
  EXPECT_EQ(mobile_->interstitials.size(), 1u);
  // One handler after three wrappers. A second subscription would answer each reward twice.
  EXPECT_EQ(rewarded().OnAdRewarded.size(), 1u);
}

// ShowVideoAd by what is ready.
struct VideoCase {
  // One row gives the state of the two video sources before the call and the effects expected
  // after it.
  const char* name;
  bool service_ready;
  bool rewarded_loaded;
  const char* rewarded_id;
  // Expected.
  bool service_shows;
  bool rewarded_shows;
  size_t toasts;
  // Loads started by ShowVideoAd itself, not counting earlier ones.
  int rewarded_loads_started;
};

void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

class ShowVideoAdTest : public ServicesTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(ShowVideoAdTest, ShowsWhatIsReadyElseLoadsAndToastsOnce) {
  const VideoCase& c = GetParam();
  UseAndroidFakes();
  VireoSdk::S().rewardedAdUnitId = c.rewarded_id;
  StartSdk();
  video_->ready = c.service_ready;
  if (c.rewarded_loaded) rewarded().FinishLoad();
  // Taken after the start and the optional FinishLoad, so the difference below holds only what
  // ShowVideoAd adds.
  const int loads_before = rewarded().loads;

  // Either source is enough for a video to count as ready.
  EXPECT_EQ(VireoSdk::IsVideoReady(), c.service_ready || c.rewarded_loaded);
  VireoSdk::ShowVideoAd(nullptr);

  EXPECT_EQ(video_->shown_placements.size(), c.service_shows ? 1u : 0u);
  if (c.service_shows) {
    EXPECT_EQ(video_->shown_placements[0], "rewardedVideo");
  }
  EXPECT_EQ(rewarded().shows, c.rewarded_shows ? 1 : 0);
  EXPECT_EQ(rewarded().loads - loads_before, c.rewarded_loads_started);
  // This count has to be read before ToastsShown, which runs the posted tasks.
  EXPECT_EQ(bridge_->pendingTasks(), c.toasts) << "the toast is made on the interface thread";
  EXPECT_EQ(ToastsShown(), c.toasts);
  if (c.toasts > 0) {
    EXPECT_EQ(bridge_->toasts()[0].text, "Sorry,video is not ready ,please wait !");
    EXPECT_EQ(bridge_->toasts()[0].duration, platform::android::ToastDuration::Long);
  }
}

// In the first row both sources are ready and only the service shows, so it goes before the
// rewarded video. In the third neither is ready, so one load starts and one toast tells the player
// to wait.
INSTANTIATE_TEST_SUITE_P(
    Readiness, ShowVideoAdTest,
    ::testing::Values(VideoCase{"ServiceReady", true, true, "rv", true, false, 0, 0},
                      VideoCase{"RewardedLoaded", false, true, "rv", false, true, 0, 0},
                      VideoCase{"NothingReady", false, false, "rv", false, false, 1, 1},
                      VideoCase{"NothingReadyNoRewardedId", false, false, "", false, false, 1, 0},
                      VideoCase{"NoRewardedIdKeepsALoadedVideo", false, true, "", false, false, 1, 0}),
    [](const ::testing::TestParamInfo<VideoCase>& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, TheRewardedCallbackRunsOnceEvenWhenTheRewardComesDuringTheShow) {
  UseAndroidFakes();
  StartSdk();
  int rewards = 0;
  // The reward now arrives while PlayVideo is still running, so the callback has to be stored
  // before the show starts. Stored afterwards, it would miss this reward and wait for the next
  // one.
  rewarded().reward_during_show = true;
  rewarded().FinishLoad();
  VireoSdk::PlayVideo([&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
  // A second reward for the same show must find no callback left, or the player would be paid
  // twice.
  rewarded().Reward();
  EXPECT_EQ(rewards, 1) << "the callback is let go once it has run";

  // A video played with no callback pays out to nothing.
  rewarded().reward_during_show = false;
  rewarded().FinishLoad();
  VireoSdk::PlayVideo();
  // This show was started without a callback. The reward must neither call an empty function nor
  // reach the callback of the earlier video, so the count stays at 1.
  EXPECT_NO_THROW(rewarded().Reward());
  EXPECT_EQ(rewards, 1);
}

// HandleShowResult by the service's result.
struct ResultCase {
  const char* name;
  ShowResult result;
  // The names the callbacks append as they run, in order, so "failed continue" shows both which
  // ones ran and that the continue callback came last.
  const char* ran;
  const char* log_line;
  platform::LogLevel level;
};

void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ShowResultTest : public ServicesTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ShowResultTest, RunsTheMatchingCallbackThenContinueAndLetsThemGo) {
  const ResultCase& c = GetParam();
  UseAndroidFakes();
  StartSdk();
  video_->ready = true;
  std::string ran;
  // Four callbacks are given, in the order finished, skipped, failed, continue. Each leaves its
  // own word, so a swapped pair shows up in the text.
  VireoSdk::ShowAd(
      "zone", [&] { ran += "finished "; }, [&] { ran += "skipped "; }, [&] { ran += "failed "; },
      [&] { ran += "continue"; });
  ASSERT_EQ(video_->shown_placements, std::vector<std::string>{"zone"});
  EXPECT_TRUE(log_.Contains("Showing ad now..."));

  // A copy of the service's callback is kept before the delivery, so that the same show can be
  // reported a second time below.
  const auto report = video_->pending;
  video_->Deliver(c.result);
  EXPECT_EQ(ran, c.ran);
  bool logged = false;
  // The text and the level have to match on the same line. A line with the right text at another
  // level does not count.
  for (const platform::LogLine& line : log_.Lines()) logged = logged || (line.text == c.log_line && line.level == c.level);
  EXPECT_TRUE(logged) << c.log_line;

  // A service that reports the same show twice runs nothing the second time.
  report(c.result);
  EXPECT_EQ(ran, c.ran);
}

// Each result has its own log level: an error for a failed ad, a warning for a skipped one and
// plain information for a finished one.
INSTANTIATE_TEST_SUITE_P(
    Results, ShowResultTest,
    ::testing::Values(
        ResultCase{"Failed", ShowResult::Failed, "failed continue", "The ad failed to be shown.", platform::LogLevel::Error},
        ResultCase{"Skipped", ShowResult::Skipped, "skipped continue", "The ad was skipped before reaching the end.",
                   platform::LogLevel::Warning},
        ResultCase{"Finished", ShowResult::Finished, "finished continue", "The ad was successfully shown.",
                   platform::LogLevel::Info}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, AnUnreadyServiceShowsNothingAndNamesTheZone) {
  UseAndroidFakes();
  StartSdk();
  // The finished callback fails the test if it runs, so an unready service must not treat the
  // request as a finished video.
  VireoSdk::ShowAd("bonus", [] { FAIL() << "nothing was shown"; });
  EXPECT_TRUE(video_->shown_placements.empty());
  EXPECT_TRUE(log_.Contains("Unable to show ad. The ad placement zone bonus is not ready."));
  // Readiness is the default placement's; the zone is not asked.
  video_->ready = true;
  EXPECT_TRUE(VireoSdk::IsReady("anything"));
}

TEST_F(ServicesTest, AToastTheSystemRefusesIsLoggedAndNothingElseHappens) {
  UseAndroidFakes();
  bridge_->toast_fails = true;
  VireoSdk::showToast("hello");
  // ToastsShown runs the posted task, and the refusal happens only there. The log line checked
  // next does not exist before this call.
  EXPECT_EQ(ToastsShown(), 0u);
  EXPECT_TRUE(log_.Contains("showToast: the toast could not be shown: toast refused"));

  bridge_->has_activity = false;
  VireoSdk::showToast("hello");
  // Without an activity nothing is posted at all, so the failure is logged straight away and not
  // from the interface thread.
  EXPECT_EQ(bridge_->pendingTasks(), 0u);
  EXPECT_TRUE(log_.Contains("showToast: no current activity"));
}
