#pragma once
// The objects of one device and the scheduling of their components' lifecycle
// calls. Game code reaches it through the statics of GameObject, SceneManager,
// Instantiate and Destroy, which act on the current device; the host drives the
// frame phases.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/game_object.h"
#include "platform/runtime/template.h"

namespace platform {

// Work that runs at fixed points at the start of each frame, before any Update:
// transports are polled, then the widget kit takes its presses.
enum class FramePhase { Poll = 0, Widgets = 1 };

class World {
 public:
  using SceneBuilder = std::function<void()>;

  World() = default;
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the current device.
  static World& Current();

  GameObject& CreateObject(std::string name, Transform* parent);

  // Destroy at the end of the frame: references stay valid until then.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Destroy now: OnDisable and OnDestroy run and references read empty at once.
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  // Removes an object at once with no further calls to any of its components;
  // the single-instance rule uses it for duplicates.
  void RemoveSilently(GameObject& object);

  // While a build runs (a scene, a template instance) components are not woken as
  // they are added; the outermost EndBuild wakes them all, in creation order, so
  // every Awake sees the whole new tree.
  void BeginBuild() { ++build_depth_; }
  void EndBuild();

  // Frame phases, called by the host in this order.
  void RunFrameHooks(FramePhase phase);
  void RunUpdates();      // pending Starts, then Update by execution order
  void RunLateUpdates();
  void EndOfFrame();      // deferred destroys, then a requested scene load
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  // Destroys every object (OnDisable and OnDestroy run); the host's shutdown.
  void DestroyAll();

  int AddFrameHook(FramePhase phase, std::function<void()> hook);
  void RemoveFrameHook(int handle);

  // Finds (destroyed objects are never found).
  GameObject* Find(std::string_view name_or_path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Every object that is not destroyed, in creation order.
  std::vector<GameObject*> Objects() const;
  std::vector<GameObject*> RootObjects() const;
  // The first component of type T (or derived from it) on an active object, in
  // the objects' creation order. The world keeps a list of every component of each
  // class asked for, filled once and then kept as components come and go, so a
  // lookup made every frame never walks the world.
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : RegistryOf<T>().members) {
      if (!c->destroyed_ && c->owner_->activeInHierarchy()) return dynamic_cast<T*>(c);
    }
    return nullptr;
  }
  // Every such component, in the same order.
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : RegistryOf<T>().members) {
      if (!c->destroyed_ && c->owner_->activeInHierarchy()) out.push_back(dynamic_cast<T*>(c));
    }
    return out;
  }
  size_t objectCount() const { return object_count_; }

  // Scenes by build index.
  void RegisterScene(int build_index, std::string name, SceneBuilder builder);
  bool HasScene(int build_index) const { return scenes_.count(build_index) != 0; }
  // Loads at the end of the frame; false (and a log line) for an unknown index.
  bool RequestSceneLoad(int build_index);
  // Loads now: every object not kept across loads is destroyed, the scene is
  // built and its components woken; what they destroyed while waking goes then.
  bool LoadSceneNow(int build_index);
  int activeSceneIndex() const { return active_scene_; }
  const std::string& activeSceneName() const;
  // Keeps the root of this object (and so the object) across scene loads.
  void KeepAcrossLoads(GameObject& object);

  // Templates by name.
  Template RegisterTemplate(std::string name, Template::Builder builder);
  const Template* FindTemplate(std::string_view name) const;

  // Lifecycle plumbing for GameObject and Component.
  void Attach(GameObject& owner, std::unique_ptr<Component> component,
              const ComponentClass& component_class);
  // Wakes (when never woken) and enables the component when its object is active.
  void WakeAndEnable(Component& component);
  void Disable(Component& component);
  // OnMessage on every component of the object; an exception is logged like any
  // lifecycle call's and the other components still get the message.
  void SendMessage(GameObject& object, std::string_view message);

 private:
  template <class F>
  void Invoke(Component& component, const char* call, F&& f);
  void DestroyObjectNow(GameObject& object, bool notify);
  void RunDeferredDestroys();
  void MergeIncoming();
  static bool RunsBefore(const Component* a, const Component* b);
  template <class Keep>
  static void MergeInto(std::vector<Component*>& list, const std::vector<Component*>& sorted,
                        Keep keep);
  void Compact();

  // The components of one class that lookups by type ask for, in the creation
  // order of their objects (then in their order on the object); destroyed ones
  // stay until the end of the frame, and lookups skip them.
  struct TypeRegistry {
    bool (*matches)(const Component&) = nullptr;
    std::vector<Component*> members;
  };
  static size_t NextRegistrySlot();
  template <class T>
  static size_t RegistrySlot() {
    static const size_t slot = NextRegistrySlot();
    return slot;
  }
  TypeRegistry& Registry(size_t slot, bool (*matches)(const Component&)) const;
  template <class T>
  TypeRegistry& RegistryOf() const {
    return Registry(RegistrySlot<T>(), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
  }
  static void AddToRegistry(TypeRegistry& registry, Component& component);

  bool MatchesPath(const GameObject& object, std::string_view path) const;

  struct Scene {
    std::string name;
    SceneBuilder builder;
  };
  struct Hook {
    int handle;
    FramePhase phase;
    std::function<void()> run;
  };

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
  size_t object_count_ = 0;
  // Every component by execution order, then creation order, and the parts of it
  // each pass visits: those not started yet, those with an Update, those with a
  // LateUpdate.
  std::vector<Component*> schedule_;
  std::vector<Component*> unstarted_;
  std::vector<Component*> updating_;
  std::vector<Component*> late_updating_;
  std::vector<Component*> incoming_;  // added since the last merge
  std::vector<Component*> pending_wake_;
  std::vector<std::shared_ptr<ObjectHandle>> destroy_queue_;
  std::vector<std::unique_ptr<GameObject>> dead_objects_;
  std::vector<std::unique_ptr<Component>> dead_components_;
  bool dirty_ = false;  // something was destroyed since the last compaction
  bool start_due_ = false;  // a component not started yet became live
  int build_depth_ = 0;
  uint64_t next_sequence_ = 1;

  std::map<int, Scene> scenes_;
  int active_scene_ = -1;
  int pending_scene_ = -1;
  std::unordered_map<std::string, Template> templates_;
  std::vector<Hook> hooks_;
  int next_hook_ = 1;
  // By registry slot; null for a class no lookup has asked for on this world.
  mutable std::vector<std::unique_ptr<TypeRegistry>> registries_;
};

// Runs BeginBuild and EndBuild around a scope.
class BuildScope {
 public:
  explicit BuildScope(World& world) : world_(world) { world_.BeginBuild(); }
  ~BuildScope() { world_.EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  World& world_;
};

// Destroy at the end of the frame, or at once.
void Destroy(GameObject& object);
void Destroy(Component& component);
void DestroyImmediate(GameObject& object);
void DestroyImmediate(Component& component);
// Keeps an object (its root, with all below it) across scene loads.
void DontDestroyOnLoad(GameObject& object);

template <class T>
T* FindObjectOfType() {
  return World::Current().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  return World::Current().FindObjectsOfType<T>();
}

}  // namespace platform
