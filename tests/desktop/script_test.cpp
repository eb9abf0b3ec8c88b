/*
 * Follows click scripts from text to touches: ParseScript turns lines into ScriptSteps or an error
 * message, and ScriptPlayer carries the steps out on a HeadlessHost. The player tests advance
 * frame by frame, calling BeforeFrame ahead of Step each time. Their fixture holds the host, a
 * target object in front of the camera, the player and the names of requested screenshots; each
 * new player replaces the last, while the host and its scene stay.
 */
#include <gtest/gtest.h>

#include "platform/host/desktop_script.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

using Kind = ScriptStep::Kind;

TEST(ScriptParseTest, ReadsEveryStepWithItsLine) {
  std::string error;
  auto steps = ParseScript(
      "# walk to the game\n"
      "\n"
      "wait 1.5\n"
      "  tap UI Root/panel main/btn_play  \n"
      "tap #touch_plane/12\n"
      "key Escape\n"
      "wait_object UI Root/panel_game 5\n"
      "wait_log OnEngineAnswer: 30\n"
      "screenshot board_3d\n"
      "point #touch_plane/28\n"
      "quit\n",
      error);
  // Stops on a refused script, because steps is dereferenced below.
  ASSERT_TRUE(steps) << error;
  const std::vector<ScriptStep> expected = {
      {Kind::Wait, "", 1.5, 3},
      {Kind::Tap, "UI Root/panel main/btn_play", 0.0, 4},
      {Kind::Tap, "#touch_plane/12", 0.0, 5},
      {Kind::Key, "Escape", 0.0, 6},
      {Kind::WaitObject, "UI Root/panel_game", 5.0, 7},
      {Kind::WaitLog, "OnEngineAnswer:", 30.0, 8},
      {Kind::Screenshot, "board_3d", 0.0, 9},
      {Kind::Point, "#touch_plane/28", 0.0, 10},
      {Kind::Quit, "", 0.0, 11},
  };
  EXPECT_EQ(*steps, expected);
}

// The number must use up its whole word, so 2s is refused. A lone 5 after wait_object is taken as
// the seconds, which leaves no target. quit takes no argument, so quit now is an unknown step.
TEST(ScriptParseTest, RefusesBadLinesNamingTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"wait\n", "line 1: wait needs seconds"},
      {"wait -1\n", "line 1: wait needs seconds"},
      {"wait 2s\n", "line 1: wait needs seconds"},
      {"tap\n", "line 1: tap needs an argument"},
      {"wait 1\nkey PageDown\n", "line 2: unknown key"},
      {"wait_log text\n", "line 1: wait_log needs a target or text and seconds"},
      {"wait_object 5\n", "line 1: wait_object needs a target or text and seconds"},
      {"screenshot ../../etc/x\n", "line 1: a screenshot name is a plain file name"},
      {"quit now\n", "line 1: unknown step"},
      {"jump 3\n", "line 1: unknown step"},
  };
  for (auto [text, message] : cases) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ParseScript(text, error));
    EXPECT_EQ(error, message);
  }
}

// A device with a camera looking down +z at a target object straight ahead.
class ScriptPlayerTest : public ::testing::Test {
 protected:
  // The camera keeps its default place at the origin, so a target at (0, 0, 10) shows in the
  // middle of the screen, at 400 / 2 = 200 and 800 / 2 = 400. Its name and tag let scripts call it
  // either 12 or #touch_plane/12.
  ScriptPlayerTest() {
    DeviceOptions options;
    options.screen_width = 400;
    options.screen_height = 800;
    host_ = std::make_unique<HeadlessHost>(options);
    host_->Run([&] {
      GameObject& eye = GameObject::Create("Eye");
      eye.SetTag("MainCamera");
      eye.AddComponent<Camera>();
      target_ = &GameObject::Create("12");
      target_->SetTag("touch_plane");
      target_->transform().SetPosition({0.0f, 0.0f, 10.0f});
    });
  }

  // Plays the script to its end (at most max_frames) and returns the touches seen.
  std::vector<Touch> Play(const std::string& text, int max_frames = 600) {
    std::string error;
    auto steps = ParseScript(text, error);
    EXPECT_TRUE(steps) << error;
    player_ = std::make_unique<ScriptPlayer>(*steps, *host_, [&](const std::string& name) { shots_.push_back(name); });
    std::vector<Touch> touches;
    // The frame limit ends the loop even if the script never finishes, so a test that needs the
    // end checks done() itself.
    for (int i = 0; i < max_frames && !player_->done(); ++i) {
      player_->BeforeFrame(HeadlessHost::kDefaultFrameTime);
      host_->Step();
      host_->Run([&] {
        // Touches are collected once a frame, so one held over several frames appears several
        // times.
        for (int t = 0; t < Input::touchCount(); ++t) touches.push_back(Input::GetTouch(t));
      });
    }
    return touches;
  }

  // Declared before player_, which refers to the host, so that the player is destroyed first.
  std::unique_ptr<HeadlessHost> host_;
  GameObject* target_ = nullptr;
  std::unique_ptr<ScriptPlayer> player_;
  std::vector<std::string> shots_;
};

TEST_F(ScriptPlayerTest, TapLandsWhereTheCameraShowsTheObject) {
  // Must exist before Play, to catch the line that the point step logs.
  LogCapture log;
  auto touches = Play("tap #touch_plane/12\ntap 12\nscreenshot after\npoint 12\n");
  EXPECT_TRUE(log.Contains("point 12 200 400"));
  ASSERT_TRUE(player_->done());
  EXPECT_FALSE(player_->failed()) << player_->failure();
  // Two taps, each a begin and an end at the screen centre, never overlapping.
  std::vector<TouchPhase> phases;
  for (const Touch& t : touches) {
    phases.push_back(t.phase);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_NEAR(t.position.x, 200.0f, 0.01f);
    EXPECT_NEAR(t.position.y, 400.0f, 0.01f);
  }
  // Four entries mean that a tap is visible for two frames; one held longer would add an entry
  // between its begin and its end.
  EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
  EXPECT_EQ(shots_, std::vector<std::string>{"after"});
}

// Play builds a new player for every case, so the failure of one script does not reach the next.
TEST_F(ScriptPlayerTest, StepsThatCannotBeDoneFailTheScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap nowhere\n", "script line 1: nothing to tap at nowhere"},
      {"wait 0.1\nwait_object Missing 0.5\n", "script line 2: Missing not shown in time"},
      {"wait_log never written 0.2\n", "script line 1: no log line with \"never written\" in time"},
  };
  for (auto [text, failure] : cases) {
    SCOPED_TRACE(text);
    Play(text);
    EXPECT_TRUE(player_->failed());
    EXPECT_EQ(player_->failure(), failure);
  }
}

// An inactive object does not count as shown, so ten frames leave the script at its first step.
TEST_F(ScriptPlayerTest, WaitsEndWhenTheirConditionHolds) {
  host_->Run([&] { target_->SetActive(false); });
  std::string error;
  player_ = std::make_unique<ScriptPlayer>(*ParseScript("wait_object 12 5\nwait_log answer 5\nquit\n", error),
                                           *host_, nullptr);
  for (int i = 0; i < 10; ++i) {
    player_->BeforeFrame(HeadlessHost::kDefaultFrameTime);
    host_->Step();
  }
  EXPECT_FALSE(player_->done());
  host_->Run([&] { target_->SetActive(true); });
  // Logged while the player still waits for the object, so wait_log has to accept a line written
  // before its own step begins.
  Log::Info("engine answer e7e5");
  for (int i = 0; i < 5 && !host_->quit(); ++i) {
    player_->BeforeFrame(HeadlessHost::kDefaultFrameTime);
    host_->Step();
  }
  EXPECT_TRUE(player_->done());
  EXPECT_FALSE(player_->failed()) << player_->failure();
  EXPECT_TRUE(host_->quit());
}

}  // namespace
}  // namespace platform
