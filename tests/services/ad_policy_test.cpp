// The fullscreen and banner answers and the drain of the diagnostic log queue.
#include <algorithm>

#include "services/ad_manager.h"
#include "services/google_analytics.h"
#include "services_fixture.h"
#include "session/session_manager.h"

namespace {

// Counts the non-empty slots of the session's log queue, which the tests use to see who adds lines
// and who takes them. The ad tests expect the count to stay put, while the drain tests step frame
// by frame and watch it fall.
int QueuedLines() {
  const auto slots = SessionManager::S().logStrings.Slots();
  return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const std::string& s) { return !s.empty(); }));
}

}  // namespace

TEST_F(ServicesTest, FullscreenPlacementsAndBannersAlwaysAnswerNoAndTouchNothing) {
  AdManager& ads = platform::GameObject::Create("AdManager").AddComponent<AdManager>();
  // One line is queued beforehand, so the final count of 1 shows that the ad calls neither added a
  // line nor took one.
  SessionManager::SetLogScreen("queued");
  for (GameMode mode : {GameMode::OneP, GameMode::TwoP, GameMode::Online, GameMode::PGN_replay}) {
    SessionManager::SetGameMode(mode);
    for (bool registered : {false, true}) {
      SessionManager::S().registered = registered;
      EXPECT_FALSE(ads.AdShowFullscreen(AdManager::kGameLoadPlacement));
      EXPECT_FALSE(ads.AdShowFullscreen(AdManager::kGameOverPlacement));
      EXPECT_FALSE(ads.AdsBannerShow(false));
      EXPECT_FALSE(ads.AdsBannerShow(true));
    }
  }
  EXPECT_FALSE(ads.banner_state);
  EXPECT_EQ(QueuedLines(), 1);
}

TEST_F(ServicesTest, ASecondPolicyRemovesOnlyItselfAndASecondDrainItsObject) {
  AdManager& first = platform::GameObject::Create("ads1").AddComponent<AdManager>();
  platform::GameObject& holder = platform::GameObject::Create("ads2");
  holder.AddComponent<AdManager>();
  GoogleAnalytics& drain = platform::GameObject::Create("drain1").AddComponent<GoogleAnalytics>();
  platform::GameObject::Create("drain2").AddComponent<GoogleAnalytics>();
  // The duplicates are looked for after a frame has passed, which gives their removal time to take
  // effect.
  Step();
  EXPECT_EQ(AdManager::instance(), &first);
  ASSERT_EQ(platform::GameObject::Find("ads2"), &holder);
  // The two duplicates go differently: the second AdManager leaves its object standing, while the
  // second GoogleAnalytics takes its whole object along.
  EXPECT_EQ(holder.GetComponent<AdManager>(), nullptr);
  EXPECT_EQ(GoogleAnalytics::instance(), &drain);
  EXPECT_EQ(platform::GameObject::Find("drain2"), nullptr);
}

TEST_F(ServicesTest, TheDrainWaitsItsFirstThreeTenthsThenTakesOneLineAFrame) {
  platform::GameObject::Create("GoogleAnalytics").AddComponent<GoogleAnalytics>();
  SessionManager::SetLogScreen("early");
  Step(2);  // 0.2 s
  EXPECT_EQ(QueuedLines(), 1) << "a line queued in the first 0.3 s waits";
  // Four frames of 0.1 s make 0.4 s, past the wait.
  Step(2);  // past 0.3 s
  EXPECT_EQ(QueuedLines(), 0);

  for (int i = 0; i < 10; ++i) SessionManager::SetLogScreen("line " + std::to_string(i));
  for (int left = 9; left >= 0; --left) {
    Step();
    EXPECT_EQ(QueuedLines(), left);
  }
  // The first line is taken first.
  SessionManager::SetLogScreen("a");
  SessionManager::SetLogScreen("b");
  Step();
  // The step took "a", so "b" is the line still waiting; taking the newest first would have left
  // "a".
  EXPECT_EQ(SessionManager::GetLogScreen(), "b");
}
