/*
 * Drives scene loads and object lookups on headless devices and checks what survives, what is
 * removed and in which order lifecycle calls arrive. Probe components write entries such as
 * service0.Update to a journal, which some tests clear before the part they compare. A load asked
 * for through SceneManager inside Run waits for the next Step, while the host's own LoadScene
 * needs no step. Lookups need a current device, so they run inside Run as well.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/scene_manager.h"
#include "platform/runtime/single_instance.h"
#include "platform/runtime/world.h"
#include "probe.h"

namespace platform {
namespace {

using testing_support::Journal;
using testing_support::Probe;
using Calls = std::vector<std::string>;

// A process-wide service in the manner of the game's single instances.
class Service : public Probe {
 public:
  struct State {
    WeakRef<Service> instance;
  };
  static State& S() { return ClassState<State>(); }
  using Probe::Probe;
  void Awake() override {
    // The claim comes before the probe's own Awake. When another instance already holds the
    // reference, the method returns here, so a duplicate such as service1 writes no Awake entry.
    if (!ClaimSingleInstance(S().instance, *this)) return;
    Probe::Awake();
  }
};

// Registers two scenes that each build a service, so loading scene 1 while the service of scene 0
// lives always produces a duplicate.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.RegisterScene(0, "start", [this] {
      GameObject::Create("service").AddComponent<Service>(&journal_, "service0");
      GameObject::Create("start_only").AddComponent<Probe>(&journal_, "start_only");
    });
    host_.RegisterScene(1, "menus", [this] {
      GameObject::Create("service").AddComponent<Service>(&journal_, "service1");
      GameObject& menu = GameObject::Create("menu");
      menu.SetTag("Menu");
      menu.AddComponent<Probe>(&journal_, "menu");
    });
  }
  // Declared before the host and so destroyed after it: probes hold a pointer to the journal, and
  // whatever they write while the host is torn down still has a place to go.
  Journal journal_;
  HeadlessHost host_;
};

TEST_F(SceneTest, ALoadKeepsKeptObjectsAndRemovesTheRest) {
  ASSERT_TRUE(host_.LoadScene(0));
  host_.Step();
  // Drops what scene 0 wrote while it loaded and ran its first frame, so the list compared at the
  // end starts with the frame that asks for the load.
  journal_.clear();
  host_.Run([] { SceneManager::LoadScene(1); });
  host_.Step();
  host_.Run([&] {
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "menus");
    EXPECT_EQ(GameObject::Find("start_only"), nullptr);
    ASSERT_NE(GameObject::FindWithTag("Menu"), nullptr);
    // The first service survived; the scene's second one removed itself.
    auto services = World::Current().Objects();
    // Both scenes name the object service and Find returns a single match, so only a count over
    // all objects shows that the duplicate is gone.
    int count = 0;
    for (GameObject* o : services) count += o->name() == "service";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Service::S().instance->gameObject().name(), "service");
  });
  // The frame that asked for the load ran to its end first; the load came after.
  EXPECT_EQ(journal_, (Calls{"service0.Update", "start_only.Update", "service0.LateUpdate",
                             "start_only.LateUpdate", "start_only.OnDisable",
                             "start_only.OnDestroy", "menu.Awake", "menu.OnEnable"}));
}

TEST_F(SceneTest, ADuplicateSingleInstanceGetsNoLifecycleCalls) {
  host_.LoadScene(0);
  host_.LoadScene(1);
  host_.Step(3);
  // With position 0, rfind can match only at the start of an entry, which makes this a prefix
  // test: service1.Awake would give 0, service0.Update gives npos.
  for (const std::string& entry : journal_) EXPECT_EQ(entry.rfind("service1.", 0), std::string::npos) << entry;
  // Both loads come before the first frame, so three steps must give exactly three updates, which
  // also shows that service0 outlived the second load.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "service0.Update"), 3);
}

TEST(SceneServiceTest, ARemovedDuplicateLeavesNoColliderBehind) {
  Journal journal;
  HeadlessHost host;
  // Each scene's service carries a press area, at a different place; the area
  // wakes before the service, so the duplicate's was live when it went.
  auto service_scene = [&](std::string label, float x) {
    // The label and x are copied because they are parameters that end with this call, while the
    // builder runs later, in LoadScene. The journal lives in the test body, so a reference is
    // enough.
    return [&journal, label, x] {
      GameObject& service = GameObject::Create("press_area");
      service.transform().SetPosition({x, 0, 0});
      service.AddComponent<BoxCollider>();
      service.AddComponent<Service>(&journal, label);
    };
  };
  host.RegisterScene(0, "start", service_scene("service0", 0.0f));
  host.RegisterScene(1, "menus", service_scene("service1", 5.0f));
  host.LoadScene(0);
  host.LoadScene(1);
  // One ray falls at x = 0, where the first service stands, the other at x = 5, where the
  // duplicate stood. With both sets of hits in one list, a leftover collider would show as a
  // second press_area.
  auto hit_names = [] {
    std::vector<std::string> names;
    for (const RaycastHit& hit : Physics::RaycastAll(Ray({0, 5, 0}, Vector3::Down()))) {
      names.push_back(hit.gameObject().name());
    }
    for (const RaycastHit& hit : Physics::RaycastAll(Ray({5, 5, 0}, Vector3::Down()))) {
      names.push_back(hit.gameObject().name());
    }
    return names;
  };
  // No frame has run yet, so the duplicate is still waiting to be freed, but its collider must
  // already be missing from raycasts.
  host.Run([&] { EXPECT_EQ(hit_names(), (Calls{"press_area"})); });
  host.Step(2);  // the removed duplicate is freed at the end of a frame
  host.Run([&] { EXPECT_EQ(hit_names(), (Calls{"press_area"})); });
}

// Destroys its own object as soon as it wakes.
class SelfDestroying : public Probe {
 public:
  using Probe::Probe;
  // The probe's Awake goes first so that the wake is journalled. Destroy leaves the object in
  // place until the end of a frame, so the rest of the scene build still runs with it there.
  void Awake() override {
    Probe::Awake();
    Destroy(gameObject());
  }
};

TEST_F(SceneTest, AnObjectDestroyedWhileItsSceneLoadsGetsNoStartOrUpdate) {
  host_.RegisterScene(2, "game", [this] {
    GameObject::Create("leftover").AddComponent<SelfDestroying>(&journal_, "leftover");
  });
  host_.LoadScene(0);
  host_.Step();
  journal_.clear();
  host_.Run([] { SceneManager::LoadScene(2); });
  // Two steps are needed: the load follows the first frame, so the second is the first in which
  // leftover could get a Start.
  host_.Step(2);
  // The journal was cleared after the objects of scene 0 had their first frame, so a Start found
  // here would belong to leftover.
  EXPECT_EQ(testing_support::CallsOf(journal_, "Start"), Calls{});
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "leftover.OnDestroy"), 1);
  host_.Run([] { EXPECT_EQ(GameObject::Find("leftover"), nullptr); });
}

TEST_F(SceneTest, AnUnknownSceneIsRefusedAndLogged) {
  host_.LoadScene(0);
  LogCapture log;
  host_.Run([] { SceneManager::LoadScene(7); });
  host_.Step();
  EXPECT_TRUE(log.Contains("scene 7 is not in the build"));
  // A refused load leaves the current scene as it was, even after the frame that would have
  // carried out a valid one.
  host_.Run([] { EXPECT_EQ(SceneManager::activeSceneIndex(), 0); });
}

TEST(SceneBuildTest, ABuilderThatThrowsIsLoggedAndTheFrameLoopGoesOn) {
  HeadlessHost host;
  host.RegisterScene(3, "broken", [] {
    GameObject::Create("built_first");
    throw std::runtime_error("missing asset");
  });
  LogCapture log;
  host.Run([] { SceneManager::LoadScene(3); });
  // The first step carries out the load and meets the exception, the second shows that frames
  // still run afterwards.
  host.Step(2);
  EXPECT_TRUE(log.Contains("scene 3 failed to build: missing asset"));
  host.Run([] {
    // A failed build is not rolled back: scene 3 becomes the active one and keeps the object made
    // before the throw.
    EXPECT_EQ(SceneManager::activeSceneIndex(), 3);
    EXPECT_NE(GameObject::Find("built_first"), nullptr);
  });
}

TEST(FindTest, FindsActiveObjectsByNamePathAndTag) {
  HeadlessHost host;
  host.Run([] {
    GameObject& ui = GameObject::Create("UI Root");
    GameObject& panel = GameObject::Create("panel", ui.transform());
    GameObject& button = GameObject::Create("button", panel.transform());
    button.SetTag("touch_plane");
    GameObject& hidden = GameObject::Create("hidden", panel.transform());
    hidden.SetActive(false);
    GameObject::Create("button");  // a second, root object of the same name

    EXPECT_EQ(GameObject::Find("button"), &button);  // first in creation order
    // Without a leading slash a path may begin at any object, here at panel, which has a parent.
    // With the slash, the first name must be a root.
    EXPECT_EQ(GameObject::Find("panel/button"), &button);
    EXPECT_EQ(GameObject::Find("/UI Root/panel/button"), &button);
    EXPECT_EQ(GameObject::Find("/panel/button"), nullptr);  // panel is not a root
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);         // inactive objects are not found
    EXPECT_EQ(GameObject::FindWithTag("touch_plane"), &button);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("touch_plane").size(), 1u);
    // No component was added to any of these objects, so even a search for the base type comes
    // back null.
    EXPECT_EQ(ui.GetComponentInChildren<Component>(), nullptr);
  });
}

class Base : public Component {};
class Derived : public Base {};

TEST(FindTest, FindsTheFirstComponentOfATypeOnAnActiveObjectAsObjectsComeAndGo) {
  HeadlessHost host;
  host.Run([] {
    EXPECT_EQ(FindObjectOfType<Base>(), nullptr);  // asked before any exists
    GameObject& older = GameObject::Create("older");
    GameObject& newer = GameObject::Create("newer");
    Derived& on_newer = newer.AddComponent<Derived>();
    EXPECT_EQ(FindObjectOfType<Base>(), &on_newer);  // a derived class counts
    // Added later to the older object, it still comes first by object creation.
    Base& on_older = older.AddComponent<Base>();
    EXPECT_EQ(FindObjectOfType<Base>(), &on_older);
    EXPECT_EQ(FindObjectOfType<Derived>(), &on_newer);
    Base& second_on_older = older.AddComponent<Base>();
    // The order is by object creation first and by time of adding within one object, so both
    // components of older precede on_newer, which was added before them.
    EXPECT_EQ(FindObjectsOfType<Base>(), (std::vector<Base*>{&on_older, &second_on_older, &on_newer}));
    // This leaves on_older as the only Base on its object. Switching the object off then hides it,
    // and the search moves on to newer.
    DestroyImmediate(second_on_older);
    older.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Base>(), &on_newer);
    older.SetActive(true);
    DestroyImmediate(on_older);
    EXPECT_EQ(FindObjectOfType<Base>(), &on_newer);
    Destroy(newer);  // at the end of the frame
    EXPECT_EQ(FindObjectOfType<Base>(), &on_newer);
  });
  // Ends the frame, which is when the Destroy above takes newer and its component out of the
  // lookups.
  host.Step();
  host.Run([] {
    EXPECT_EQ(FindObjectOfType<Base>(), nullptr);
    GameObject& parent = GameObject::Create("parent");
    Derived& child = GameObject::Create("child", parent.transform()).AddComponent<Derived>();
    parent.SetActive(false);  // the child is inactive in the hierarchy
    EXPECT_EQ(FindObjectOfType<Derived>(), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(FindObjectOfType<Derived>(), &child);
  });
}

TEST(FindTest, EachDeviceFindsOnlyItsOwnComponents) {
  HeadlessHost first, second;
  Base* mine = nullptr;
  first.Run([&] { mine = &GameObject::Create("a").AddComponent<Base>(); });
  first.Run([&] { EXPECT_EQ(FindObjectOfType<Base>(), mine); });
  // Run makes the second device the current one, and its world holds no Base, although the one in
  // first is still alive.
  second.Run([] { EXPECT_EQ(FindObjectOfType<Base>(), nullptr); });
}

}  // namespace
}  // namespace platform
