/*
 * Drives components through a headless host and checks, call by call, which lifecycle methods run
 * and in what order. A test makes objects inside host_.Run, advances frames with host_.Step, and
 * compares the shared journal to which its probes append labelled lines. Small components defined
 * between the tests act from inside their own callbacks (spawning, revealing, throwing, looking up
 * a child) to reach states a plain probe can't. Where earlier calls don't matter, the journal is
 * cleared first, so the expected list holds just what follows.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/template.h"
#include "probe.h"

namespace platform {
namespace {

using testing_support::CallsOf;
using testing_support::EarlyProbe;
using testing_support::Journal;
using testing_support::LateProbe;
using testing_support::Probe;
using Calls = std::vector<std::string>;

class LifecycleTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order of declaration, so this one must stay above host_.
  Journal journal_;  // outlives the host, whose end still calls OnDestroy
  HeadlessHost host_;
};

TEST_F(LifecycleTest, CallsRunInTheFrameOrder) {
  host_.Run([&] { GameObject::Create("a").AddComponent<Probe>(&journal_, "a"); });
  // Awake and OnEnable have run by the time Run returns, before any frame; Start waits for the
  // first Step.
  EXPECT_EQ(journal_, (Calls{"a.Awake", "a.OnEnable"}));
  host_.Step(2);
  EXPECT_EQ(journal_, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                             "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdateFollowsTheExecutionOrderThenCreationOrder) {
  host_.Run([&] {
    // Made in the order late1, normal1, early1, normal2, early2. Although early1 and normal2 share
    // an object, early2 and normal1 must run between them: sorting is per component, not per
    // object.
    GameObject::Create("l1").AddComponent<LateProbe>(&journal_, "late1");
    GameObject::Create("n1").AddComponent<Probe>(&journal_, "normal1");
    GameObject& shared = GameObject::Create("shared");
    shared.AddComponent<EarlyProbe>(&journal_, "early1");
    shared.AddComponent<Probe>(&journal_, "normal2");
    GameObject::Create("e2").AddComponent<EarlyProbe>(&journal_, "early2");
  });
  host_.Step();
  const Calls order = {"early1.Update", "early2.Update", "normal1.Update", "normal2.Update",
                       "late1.Update"};
  EXPECT_EQ(CallsOf(journal_, "Start"),
            (Calls{"early1.Start", "early2.Start", "normal1.Start", "normal2.Start", "late1.Start"}));
  EXPECT_EQ(CallsOf(journal_, "Update"), order);
  // A component added later still takes its place by order, in the next frame.
  host_.Run([&] { GameObject::Create("e3").AddComponent<EarlyProbe>(&journal_, "early3"); });
  // Drops the first frame and early3's own wake-up calls, leaving one frame to compare.
  journal_.clear();
  host_.Step();
  // early3 is the newest component, yet it runs ahead of normal1; creation order only breaks the
  // tie with early1 and early2.
  EXPECT_EQ(CallsOf(journal_, "Update"), (Calls{"early1.Update", "early2.Update", "early3.Update",
                                                "normal1.Update", "normal2.Update", "late1.Update"}));
}

// Adds a probe to a new object during its own Update.
class Spawner : public Component {
 public:
  explicit Spawner(Journal* journal) : journal_(journal) {}
  void Update() override {
    // Without this guard every frame would spawn another child and the second frame's list would
    // grow.
    if (spawned_) return;
    spawned_ = true;
    // AddComponent wakes the probe before it returns, which is why the spawned lines come ahead of
    // spawner.Update in the journal.
    GameObject::Create("child").AddComponent<EarlyProbe>(journal_, "spawned");
    journal_->push_back("spawner.Update");
  }

 private:
  Journal* journal_;
  bool spawned_ = false;
};

TEST_F(LifecycleTest, AComponentMadeDuringAFrameStartsBeforeItsFirstUpdateNextFrame) {
  host_.Run([&] { GameObject::Create("s").AddComponent<Spawner>(&journal_); });
  host_.Step();
  // The spawned probe gets no Start, Update or LateUpdate in this frame, not even the LateUpdate
  // that is still to come when it is made.
  EXPECT_EQ(journal_, (Calls{"spawned.Awake", "spawned.OnEnable", "spawner.Update"}));
  host_.Step();
  EXPECT_EQ(journal_, (Calls{"spawned.Awake", "spawned.OnEnable", "spawner.Update", "spawned.Start",
                             "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndSkipUpdates) {
  GameObject* parent = nullptr;
  host_.Run([&] {
    parent = &GameObject::Create("parent");
    // The parent goes inactive before the child exists, so the child is never live at the moment
    // its probe is added and its Awake is held back.
    parent->SetActive(false);
    GameObject::Create("child", parent->transform()).AddComponent<Probe>(&journal_, "c");
  });
  host_.Step();
  EXPECT_TRUE(journal_.empty());
  host_.Run([&] { parent->SetActive(true); });
  host_.Step();
  EXPECT_EQ(journal_, (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
  journal_.clear();
  host_.Run([&] { parent->SetActive(false); });
  // A whole frame passes while the parent is inactive; it must leave no line between OnDisable and
  // OnEnable.
  host_.Step();
  host_.Run([&] { parent->SetActive(true); });
  // Awake belongs to the first activation alone, so the second brings just OnEnable. No Step
  // follows it, hence no Update.
  EXPECT_EQ(journal_, (Calls{"c.OnDisable", "c.OnEnable"}));
}

// Shows a hidden object during its own Update.
class Revealer : public Component {
 public:
  explicit Revealer(GameObject* hidden) : hidden_(hidden) {}
  // Runs again in later frames, when the object is already active; those repeats must not wake or
  // enable it twice.
  void Update() override { hidden_->SetActive(true); }

 private:
  GameObject* hidden_;
};

TEST_F(LifecycleTest, AComponentThatBecomesLiveAfterFramesOfWaitingStartsBeforeItsFirstUpdate) {
  Probe* disabled = nullptr;
  host_.Run([&] {
    GameObject& hidden = GameObject::Create("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>(&journal_, "shown");
    disabled = &GameObject::Create("d").AddComponent<Probe>(&journal_, "enabled");
    // The probe was live when added, so it has woken already, but it is disabled before any frame
    // and its Start is still owed.
    disabled->SetEnabled(false);
    GameObject::Create("r").AddComponent<Revealer>(&hidden);
  });
  journal_.clear();
  host_.Step(3);  // the revealer shows the object in the first frame
  // Three frames give two Updates: the first frame only wakes and enables the probe, the second
  // starts and updates it, the third updates it again. The disabled probe adds nothing.
  EXPECT_EQ(journal_, (Calls{"shown.Awake", "shown.OnEnable", "shown.Start", "shown.Update", "shown.LateUpdate",
                             "shown.Update", "shown.LateUpdate"}));
  journal_.clear();
  host_.Run([&] { disabled->SetEnabled(true); });
  host_.Step();
  // The owed Start arrives after three frames of waiting, and the probe already running isn't
  // started a second time.
  EXPECT_EQ(CallsOf(journal_, "Start"), (Calls{"enabled.Start"}));
}

TEST_F(LifecycleTest, DisabledComponentsGetNoUpdates) {
  Probe* probe = nullptr;
  host_.Run([&] { probe = &GameObject::Create("a").AddComponent<Probe>(&journal_, "a"); });
  host_.Step();
  journal_.clear();
  host_.Run([&] { probe->SetEnabled(false); });
  host_.Step(3);
  EXPECT_EQ(journal_, (Calls{"a.OnDisable"}));
  host_.Run([&] { probe->SetEnabled(true); });
  host_.Step();
  // The journal wasn't cleared, so OnDisable still heads the list. There is no a.Start, because
  // the probe started before it was disabled.
  EXPECT_EQ(journal_, (Calls{"a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"}));
}

// Overrides only Start and LateUpdate: the Update pass skips it, the others do not.
class LateOnly : public Component {
 public:
  explicit LateOnly(Journal* journal) : journal_(journal) {}
  void Start() override { journal_->push_back("late_only.Start"); }
  void LateUpdate() override { journal_->push_back("late_only.LateUpdate"); }

 private:
  Journal* journal_;
};

TEST_F(LifecycleTest, AClassWithoutUpdateStillStartsAndGetsItsLateUpdate) {
  LateOnly* late_only = nullptr;
  host_.Run([&] {
    GameObject& a = GameObject::Create("a");
    late_only = &a.AddComponent<LateOnly>(&journal_);
    late_only->SetEnabled(false);
    a.AddComponent<Probe>(&journal_, "p");
  });
  host_.Step();
  journal_.clear();
  // Enabled after the frame that started its neighbour: it starts in the next frame.
  host_.Run([&] { late_only->SetEnabled(true); });
  host_.Step(2);
  // p.Start is absent because it ran in the cleared frame. late_only was added first, so its
  // LateUpdate comes before p's in both frames.
  EXPECT_EQ(journal_, (Calls{"late_only.Start", "p.Update", "late_only.LateUpdate", "p.LateUpdate",
                             "p.Update", "late_only.LateUpdate", "p.LateUpdate"}));
}

class Thrower : public Probe {
 public:
  using Probe::Probe;
  void Update() override {
    // Noted before the throw, so the journal shows that Update was entered.
    Note("Update");
    throw std::runtime_error("board not ready");
  }
};

TEST_F(LifecycleTest, AnExceptionIsLoggedWithTheComponentAndTheFrameGoesOn) {
  LogCapture log;
  host_.Run([&] {
    GameObject::Create("bad").AddComponent<Thrower>(&journal_, "bad");
    GameObject::Create("good").AddComponent<Probe>(&journal_, "good");
  });
  host_.Step(2);
  // bad is called again in the second frame: throwing neither disables it nor keeps good from its
  // turn.
  EXPECT_EQ(CallsOf(journal_, "Update"),
            (Calls{"bad.Update", "good.Update", "bad.Update", "good.Update"}));
  // Count looks for a substring, so the next check would also accept a class name with its
  // namespace; this one rules that out.
  EXPECT_EQ(log.Count("exception in platform::Thrower"), 0u);
  EXPECT_EQ(log.Count("Thrower.Update on object 'bad': board not ready"), 2u);
}

// Answers a named message by noting it; the first one throws.
class Listener : public Probe {
 public:
  Listener(Journal* journal, std::string label, bool throws)
      : Probe(journal, std::move(label)), throws_(throws) {}
  void OnMessage(std::string_view message) override {
    // Note takes a C string, and a string_view need not end in a null character, so the text is
    // copied into a string first.
    Note(std::string(message).c_str());
    if (throws_) throw std::runtime_error("no label");
  }

 private:
  bool throws_;
};

TEST_F(LifecycleTest, AMessageReachesEveryComponentEvenPastOneThatThrows) {
  LogCapture log;
  host_.Run([&] {
    GameObject& button = GameObject::Create("btn_undo");
    button.AddComponent<Listener>(&journal_, "first", true);
    button.AddComponent<Listener>(&journal_, "second", false);
    // The listeners have woken by now and inherit the probe's notes; clearing here leaves only the
    // message calls.
    journal_.clear();
    button.SendMessage("OnClick");
  });
  EXPECT_EQ(journal_, (Calls{"first.OnClick", "second.OnClick"}));
  EXPECT_TRUE(log.Contains("Listener.OnMessage on object 'btn_undo': no label"));
}

TEST_F(LifecycleTest, PauseAndQuitReachLiveComponents) {
  host_.Run([&] { GameObject::Create("a").AddComponent<Probe>(&journal_, "a"); });
  host_.Step();
  journal_.clear();
  host_.Pause(true);
  host_.Pause(false);
  host_.Run([] { Application::Quit(); });
  host_.Step();
  // Quit was called before this Step, yet the frame still runs Update and LateUpdate, and a.Quit
  // comes last.
  EXPECT_TRUE(host_.quit());
  host_.Step(5);  // nothing runs after quitting
  EXPECT_EQ(journal_, (Calls{"a.Pause", "a.Resume", "a.Update", "a.LateUpdate", "a.Quit"}));
}

// Reads the name of the object it expects under its own when it wakes.
class NeedsChild : public Component {
 public:
  explicit NeedsChild(std::string* seen) : seen_(seen) {}
  void Awake() override {
    // Finds the child only if the whole tree is built before Awake runs; waking at AddComponent
    // would record "missing".
    Transform* child = transform().Find("mesh");
    *seen_ = child ? child->gameObject().name() : "missing";
  }

 private:
  std::string* seen_;
};

TEST_F(LifecycleTest, TemplateInstancesWakeWholeAndKeepTheTemplatesActiveState) {
  std::string seen;
  host_.Run([&] {
    // The return type is spelled out because a deduced one would drop the reference and return a
    // GameObject by value.
    Template piece = Template::Register("piece", [&]() -> GameObject& {
      GameObject& root = GameObject::Create("piece");
      root.AddComponent<NeedsChild>(&seen);  // added before its child exists
      GameObject::Create("mesh", root.transform());
      return root;
    });
    Template hidden = Template::Register("marker", [&]() -> GameObject& {
      GameObject& root = GameObject::Create("marker");
      root.AddComponent<Probe>(&journal_, "marker");
      // Set after the probe is added. On an ordinary object the probe would have woken by then, so
      // the empty journal below shows that building a template wakes nothing.
      root.SetActive(false);
      return root;
    });
    GameObject& board = GameObject::Create("board");
    board.transform().SetPosition({0, 1, 0});
    GameObject* p = Instantiate(Template::Named("piece"), {2, 0, 3}, Quaternion::Identity(),
                                &board.transform());
    // A failed ASSERT returns from this lambda only, which is enough to keep the lines below from
    // using a null pointer.
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(seen, "mesh");
    EXPECT_EQ(p->transform().parent(), &board.transform());
    // The position given is in world space: y 0 under a board at y 1 becomes -1 locally.
    EXPECT_NEAR(p->transform().localPosition().y, -1.0f, 1e-5f);
    GameObject* m = Instantiate(hidden);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->activeSelf());
    EXPECT_TRUE(journal_.empty());  // hidden: not woken yet
    m->SetActive(true);
    EXPECT_EQ(journal_, (Calls{"marker.Awake", "marker.OnEnable"}));

    LogCapture log;
    EXPECT_EQ(Instantiate(Template::Named("unknown")), nullptr);
    EXPECT_TRUE(log.Contains("no template named 'unknown'"));
  });
}

}  // namespace
}  // namespace platform
