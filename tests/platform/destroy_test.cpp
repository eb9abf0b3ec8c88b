/*
 * Pins down when a destroyed object or component really goes, which calls it gets on the way and
 * when weak references to it turn empty. Probes write their calls to the fixture's journal, and
 * the tests compare that journal with the expected sequence. Destroy waits for the end of the
 * frame, so its tests need a Step before they look; DestroyImmediate has done its work on return
 * and is checked within the same Run.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"
#include "platform/runtime/world.h"
#include "probe.h"

namespace platform {
namespace {

using testing_support::Journal;
using testing_support::LateProbe;
using testing_support::Probe;
using Calls = std::vector<std::string>;

class DestroyTest : public ::testing::Test {
 protected:
  // Declared before the host so that it is destroyed after it: components of the host's world hold
  // a pointer to this journal.
  Journal journal_;
  HeadlessHost host_;
};

// Destroys its target in Update and checks, later in the same frame, that the
// reference still reads the target.
class Destroyer : public Component {
 public:
  static constexpr int kExecutionOrder = -100;
  WeakRef<GameObject> target;
  bool seen_in_update = false;
  void Update() override {
    // From the second frame on the target is gone and the reference empty, so there is nothing
    // left to destroy.
    if (!target) return;
    Destroy(*target);
    seen_in_update = static_cast<bool>(target);
  }
};

class Watcher : public Component {
 public:
  static constexpr int kExecutionOrder = 100;
  WeakRef<Probe> probe;
  bool saw_probe_late_in_frame = false;
  // The LateUpdate calls come after the Updates of the frame, so this reads the reference when
  // Destroyer has already asked for the destruction.
  void LateUpdate() override { saw_probe_late_in_frame = static_cast<bool>(probe); }
};

TEST_F(DestroyTest, ADeferredDestroyKeepsReferencesToTheEndOfTheFrame) {
  Destroyer* destroyer = nullptr;
  Watcher* watcher = nullptr;
  WeakRef<GameObject> piece;
  WeakRef<GameObject> child;
  host_.Run([&] {
    GameObject& p = GameObject::Create("piece");
    child = GameObject::Create("mesh", p.transform());
    piece = p;
    // The destroyer and the watcher sit on objects of their own, so they outlive the piece and
    // their flags can still be read after the step.
    destroyer = &GameObject::Create("d").AddComponent<Destroyer>();
    destroyer->target = p;
    watcher = &GameObject::Create("w").AddComponent<Watcher>();
    watcher->probe = p.AddComponent<Probe>(&journal_, "piece");
  });
  host_.Step();
  EXPECT_TRUE(destroyer->seen_in_update);
  EXPECT_TRUE(watcher->saw_probe_late_in_frame);
  // The piece still had its whole frame, then went at its end, with its child.
  EXPECT_EQ(journal_, (Calls{"piece.Awake", "piece.OnEnable", "piece.Start", "piece.Update",
                             "piece.LateUpdate", "piece.OnDisable", "piece.OnDestroy"}));
  EXPECT_FALSE(piece);
  EXPECT_FALSE(child);
  EXPECT_FALSE(watcher->probe);
  host_.Run([&] {
    EXPECT_EQ(GameObject::Find("piece"), nullptr);
    EXPECT_EQ(GameObject::Find("mesh"), nullptr);
  });
}

TEST_F(DestroyTest, AnImmediateDestroyEmptiesReferencesAtOnce) {
  host_.Run([&] {
    GameObject& square = GameObject::Create("square");
    WeakRef<GameObject> ref(square);
    WeakRef<Probe> probe(square.AddComponent<Probe>(&journal_, "sq"));
    DestroyImmediate(square);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    // There is no Start in the list, because the object went before its first frame. The last two
    // calls were made inside DestroyImmediate.
    EXPECT_EQ(journal_, (Calls{"sq.Awake", "sq.OnEnable", "sq.OnDisable", "sq.OnDestroy"}));
    EXPECT_EQ(World::Current().objectCount(), 0u);
  });
  host_.Step();  // nothing left to call
  EXPECT_EQ(journal_.size(), 4u);
}

// The calls a lower layer makes on a component above it.
class Greeter {
 public:
  virtual int Greet() = 0;

 protected:
  // Protected and not virtual: nobody can delete a component through this interface, so its
  // lifetime stays with the object it is attached to.
  ~Greeter() = default;
};

class Nameplate : public Component, public Greeter {
 public:
  int Greet() override { return 7; }
};

TEST_F(DestroyTest, AReferenceThroughAnInterfaceCallsTheComponentAndEmptiesWithIt) {
  host_.Run([&] {
    GameObject& sign = GameObject::Create("sign");
    Nameplate& plate = sign.AddComponent<Nameplate>();
    // The interface is a second base beside Component and knows nothing of lifetimes. The
    // reference therefore has to follow the component while it hands out the interface pointer,
    // both when made from the component and when converted from another reference.
    WeakRef<Greeter> direct(plate);
    WeakRef<Greeter> converted = WeakRef<Nameplate>(plate);
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->Greet(), 7);
    EXPECT_TRUE(converted == &plate);
    DestroyImmediate(sign);
    EXPECT_FALSE(direct);
    EXPECT_EQ(converted.get(), nullptr);
  });
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject) {
  GameObject* object = nullptr;
  host_.Run([&] {
    object = &GameObject::Create("o");
    Probe& probe = object->AddComponent<Probe>(&journal_, "p");
    object->AddComponent<LateProbe>(&journal_, "q");
    // This only marks the probe; it leaves its object at the end of the step that follows.
    Destroy(probe);
  });
  host_.Step();
  host_.Run([&] {
    EXPECT_EQ(object->GetComponent<LateProbe>() != nullptr, true);
    // The search by type also finds derived components, which is why the LateProbe counts as a
    // Probe.
    EXPECT_EQ(object->GetComponents<Probe>().size(), 1u);  // only the LateProbe is left
  });
  // Drops the calls made up to the removal, so that the next frame shows exactly who is still
  // being called.
  journal_.clear();
  host_.Step();
  EXPECT_EQ(journal_, (Calls{"q.Update", "q.LateUpdate"}));
}

// Makes short-lived objects in its Update and destroys them in the same call.
class Churner : public Component {
 public:
  explicit Churner(Journal* journal) : journal_(journal) {}
  // The objects are awake at once but are due to go at the end of this same frame, before a first
  // Start or Update can reach them.
  void Update() override {
    for (int i = 0; i < 100; ++i) {
      GameObject& o = GameObject::Create("tmp");
      o.AddComponent<Probe>(journal_, "tmp");
      Destroy(o);
    }
  }

 private:
  Journal* journal_;
};

TEST_F(DestroyTest, ObjectsMadeAndDestroyedInOneFrameGetNoUpdateAndLeaveNoTrace) {
  host_.Run([&] { GameObject::Create("churner").AddComponent<Churner>(&journal_); });
  host_.Step(3);
  host_.Run([&] { EXPECT_EQ(World::Current().objectCount(), 1u); });
  // 3 frames of 100 objects each make 300. The one object counted above is the churner itself.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "tmp.OnDestroy"), 300);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "tmp.Start"), 0);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "tmp.Update"), 0);
}

// Destroys itself, or its whole object, from OnDisable or from OnDestroy.
class SelfDestroyer : public Probe {
 public:
  enum class From { OnDisable, OnDestroy };
  SelfDestroyer(Journal* journal, From from, bool whole_object)
      : Probe(journal, "self"), from_(from), whole_object_(whole_object) {}
  // The call is recorded before destroying again, and there is no guard here against coming back
  // in. If the runtime let the nested destruction call this a second time, the journal would show
  // a second entry or the recursion would not end.
  void OnDisable() override {
    Probe::OnDisable();
    if (from_ == From::OnDisable) DestroyAgain();
  }
  void OnDestroy() override {
    Probe::OnDestroy();
    if (from_ == From::OnDestroy) DestroyAgain();
  }

 private:
  // Destroying the object takes the neighbouring component along, while destroying only this
  // component must leave the neighbour alone.
  void DestroyAgain() {
    if (whole_object_) {
      DestroyImmediate(gameObject());
    } else {
      DestroyImmediate(*this);
    }
  }
  From from_;
  bool whole_object_;
};

TEST_F(DestroyTest, AComponentDestroyingItselfWhileDestroyedGetsEachCallOnce) {
  // All 8 combinations run: the callback that destroys again, what it destroys, and what the test
  // destroys from outside. The trace below names the combination in a failure message.
  for (auto from : {SelfDestroyer::From::OnDisable, SelfDestroyer::From::OnDestroy}) {
    for (bool whole_object : {false, true}) {
      for (bool destroy_object : {false, true}) {
        SCOPED_TRACE(testing::Message() << (from == SelfDestroyer::From::OnDisable ? "OnDisable" : "OnDestroy")
                                        << (whole_object ? ", destroys its object" : ", destroys itself")
                                        << (destroy_object ? ", object destroyed" : ", component destroyed"));
        WeakRef<Probe> next;
        host_.Run([&] {
          GameObject& go = GameObject::Create("go");
          SelfDestroyer& self = go.AddComponent<SelfDestroyer>(&journal_, from, whole_object);
          next = go.AddComponent<Probe>(&journal_, "next");
          // Removes the calls from creating the components and those of the earlier rounds, since
          // the counts below are meant for a single destruction.
          journal_.clear();
          if (destroy_object) {
            DestroyImmediate(go);
          } else {
            DestroyImmediate(self);
          }
        });
        const auto count = [&](const std::string& call) {
          return std::count(journal_.begin(), journal_.end(), call);
        };
        EXPECT_EQ(count("self.OnDisable"), 1);
        EXPECT_EQ(count("self.OnDestroy"), 1);
        // Its neighbour goes only with the object, and then once.
        const bool neighbour_goes = destroy_object || whole_object;
        // For example, when the test destroys the component and the component destroys its object,
        // the neighbour goes through the nested call. When both destroy only the component, it
        // gets no OnDestroy and its reference stays filled.
        EXPECT_EQ(count("next.OnDestroy"), neighbour_goes ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(next), !neighbour_goes);
      }
    }
  }
}

}  // namespace
}  // namespace platform
