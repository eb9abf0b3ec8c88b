/*
 * Checks the headless host as a device: its own state, clock, input, frame hooks and stored
 * preferences. Tests queue input or change the world between frames, let Step or RunUntil run the
 * frames, and look at the result inside Run. State, time and preferences are reached through the
 * device that is current, so code that reads them has to run in Run, in a component's call or in a
 * RunUntil condition. The restart tests share a folder between hosts, since the folder is all that
 * outlives a host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/input.h"
#include "platform/runtime/time.h"
#include "platform/runtime/world.h"

namespace platform {
namespace {

// A game-style component with class-wide state.
class Counter : public Component {
 public:
  struct State {
    int updates = 0;
    std::string label = "first run";
  };
  // The state belongs to the current device and starts from the defaults above on each one, which
  // a static member would not do.
  static State& S() { return ClassState<State>(); }
  void Update() override { ++S().updates; }
};

TEST(HeadlessHostTest, TwoHostsAreTwoDevices) {
  HeadlessHost a;
  HeadlessHost b;
  a.Run([] {
    GameObject::Create("only_on_a").AddComponent<Counter>();
    Counter::S().label = "changed on a";
    DeviceContext::Current().prefs().SetInt("games", 3);
    ASSERT_TRUE(DeviceContext::Current().prefs().Save());
  });
  a.Step(5);
  // The two hosts take frames of different number and length: 5 at the default 1/60 s against 2 of
  // half a second, which make 1 second. A clock or frame count shared between them would show
  // below.
  b.Step(2, 0.5f);
  a.Run([] {
    EXPECT_EQ(Counter::S().updates, 5);
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_NEAR(Time::time(), 5.0f / 60.0f, 1e-5f);
    EXPECT_NE(GameObject::Find("only_on_a"), nullptr);
  });
  b.Run([] {
    EXPECT_EQ(Counter::S().updates, 0);
    EXPECT_EQ(Counter::S().label, "first run");
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_EQ(GameObject::Find("only_on_a"), nullptr);
    EXPECT_FALSE(DeviceContext::Current().prefs().HasKey("games"));
  });
  EXPECT_NE(a.context().persistent_data_path(), b.context().persistent_data_path());
  EXPECT_EQ(DeviceContext::TryCurrent(), nullptr);  // nothing stays current between frames
}

TEST(HeadlessHostTest, TheVirtualClockAdvancesWithTheFrames) {
  HeadlessHost host;
  // Ticks count the local date and time, while MonotonicSeconds below is compared only as a
  // difference. The LL in the expected value matters, as the seconds alone, about 63.9 billion, do
  // not fit in 32 bits.
  int64_t ticks_before = host.context().clock().LocalTicks();
  // It starts on 2025-01-01 at noon: 739'251 days after 0001-01-01, plus 12 hours.
  EXPECT_EQ(ticks_before, (739'251LL * 86'400 + 12 * 3'600) * kTicksPerSecond);
  double mono_before = host.context().clock().MonotonicSeconds();
  host.Step(30, 0.1f);
  EXPECT_NEAR(host.context().clock().MonotonicSeconds() - mono_before, 3.0, 1e-6);
  EXPECT_NEAR(static_cast<double>(host.context().clock().LocalTicks() - ticks_before),
              3.0 * kTicksPerSecond, kTicksPerSecond * 1e-6);
  host.Run([] {
    EXPECT_NEAR(Time::realtimeSinceStartup(), 3.0f, 1e-4f);
    // The scale takes effect in the frame that follows: scaled time stands still while the
    // unscaled delta still reports the 0.1 s step.
    Time::SetTimeScale(0.0f);
  });
  host.Step(1, 0.1f);
  host.Run([] {
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  });
}

TEST(HeadlessHostTest, RunUntilStopsWhenTheConditionHolds) {
  HeadlessHost host;
  host.Run([] { GameObject::Create("c").AddComponent<Counter>(); });
  // The condition reads class state, so it is evaluated with the device current. It holds after
  // the seventh update, and no eighth frame runs.
  EXPECT_TRUE(host.RunUntil([] { return Counter::S().updates == 7; }, 100));
  EXPECT_EQ(host.frameCount(), 7);
  // A condition that never holds uses up its limit of 3 frames, which takes the count from 7 to
  // 10, and the result is false.
  EXPECT_FALSE(host.RunUntil([] { return false; }, 3));
  EXPECT_EQ(host.frameCount(), 10);
}

// Records the input it sees in each frame.
class InputRecorder : public Component {
 public:
  std::vector<std::string> frames;
  // The parts are added in a fixed order, touches, then mouse, then key, and each ends with a
  // space, so a whole frame can be compared as one string. A frame without input adds an empty
  // string and still counts.
  void Update() override {
    std::string seen;
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch t = Input::GetTouch(i);
      // Indexed by the value of the touch phase, so the names have to stay in the order of that
      // enumeration.
      const char* phase[] = {"began", "moved", "stationary", "ended", "canceled"};
      seen += "touch" + std::to_string(t.fingerId) + ":" + phase[static_cast<int>(t.phase)] + " ";
    }
    if (Input::GetMouseButtonDown(0)) seen += "mouse-down ";
    if (Input::GetMouseButton(0)) seen += "mouse-held ";
    if (Input::GetMouseButtonUp(0)) seen += "mouse-up ";
    if (Input::GetKeyDown(KeyCode::Escape)) seen += "back-down ";
    if (Input::GetKeyUp(KeyCode::Escape)) seen += "back-up ";
    frames.push_back(seen);
  }
};

TEST(HeadlessHostTest, ScriptedInputArrivesFrameByFrameWithPhases) {
  HeadlessHost host;
  InputRecorder* recorder = nullptr;
  host.Run([&] { recorder = &GameObject::Create("r").AddComponent<InputRecorder>(); });
  host.TouchBegin(0, {10, 10});
  // One click spans two frames: down and held in the first, up in the second. The key press below
  // is spread in the same way. A touch stays until it is ended, reads as stationary in frames
  // without a move, and is still listed in the frame in which it ends.
  host.Click({5, 5});
  host.Step();
  host.TouchMove(0, {30, 15});
  host.TouchBegin(1, {100, 100});
  host.PressKey(KeyCode::Escape);
  host.Step();
  host.TouchEnd(0);
  host.Step(3);
  EXPECT_EQ(recorder->frames, (std::vector<std::string>{
                                  "touch0:began mouse-down mouse-held ",
                                  "touch0:moved touch1:began mouse-up back-down ",
                                  "touch0:ended touch1:stationary back-up ",
                                  "touch1:stationary ",
                                  "touch1:stationary ",
                              }));
  host.Run([] {
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range reads a default touch
    // The position is that of the click; the touches elsewhere did not move it.
    EXPECT_EQ(Input::mousePosition().x, 5.0f);
  });
}

TEST(HeadlessHostTest, FrameHooksRunBeforeUpdatesInPhaseOrder) {
  HeadlessHost host;
  std::vector<std::string> order;
  class Marker : public Component {
   public:
    explicit Marker(std::vector<std::string>* order) : order_(order) {}
    void Update() override { order_->push_back("update"); }

   private:
    std::vector<std::string>* order_;
  };
  int widgets = 0;
  host.Run([&] {
    GameObject::Create("m").AddComponent<Marker>(&order);
    // Registered before the Poll hook on purpose: the expected order can then only come from the
    // phase and not from the order of adding. The returned number is what removes the hook later.
    widgets = World::Current().AddFrameHook(FramePhase::Widgets, [&] { order.push_back("widgets"); });
    World::Current().AddFrameHook(FramePhase::Poll, [&] { order.push_back("poll"); });
  });
  host.Step();
  host.Run([&] { World::Current().RemoveFrameHook(widgets); });
  host.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"poll", "widgets", "update", "poll", "update"}));
}

class PrefsRestartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Starting without the folder keeps preferences of an earlier test run from being read. It is
    // not created here, so the host of the first test has to cope with a path that does not exist
    // yet.
    folder_ = std::filesystem::temp_directory_path() /
              ("prefs_restart_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  DeviceOptions Options() const {
    DeviceOptions options;
    options.persistent_data_path = folder_.string();
    return options;
  }
  std::filesystem::path folder_;
};

TEST_F(PrefsRestartTest, PreferencesSurviveARestartAndACrashLosesOnlyUnsavedWrites) {
  {
    // The enclosing block ends the first host before the second opens the same folder, as a
    // restart would. Its destructor must not save, or the 1400 written after Save would replace
    // the 1350 expected below.
    HeadlessHost first_run(Options());
    first_run.Run([] {
      PrefStore& prefs = DeviceContext::Current().prefs();
      prefs.SetInt("elo", 1350);
      prefs.SetString("Player_Name", "Ана");
      ASSERT_TRUE(prefs.Save());
      prefs.SetInt("elo", 1400);  // never saved: the run "crashes" here
    });
  }
  HeadlessHost second_run(Options());
  second_run.Run([] {
    PrefStore& prefs = DeviceContext::Current().prefs();
    EXPECT_EQ(prefs.GetInt("elo"), 1350);
    EXPECT_EQ(prefs.GetString("Player_Name"), "Ана");
  });
  EXPECT_TRUE(std::filesystem::exists(folder_ / "shared_prefs.xml"));
}

TEST_F(PrefsRestartTest, ADamagedFileIsSetAsideAtStartUp) {
  // The damaged file is planted before any host exists, so the folder has to be made here. The
  // stream lives in a block of its own, which closes and flushes it before the host reads the
  // file.
  std::filesystem::create_directories(folder_);
  { std::ofstream(folder_ / "shared_prefs.xml") << "<map><int name=\"elo\" value="; }
  // Set up before the host, because the preferences are read and the damage is logged while the
  // host is being constructed.
  LogCapture log;
  HeadlessHost host(Options());
  EXPECT_EQ(host.prefs().size(), 0u);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "shared_prefs.xml.damaged"));
  EXPECT_TRUE(log.Contains("damaged"));
}

}  // namespace
}  // namespace platform
