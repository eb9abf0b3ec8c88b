/*
 * Keeps one device's objects in creation order and drives their components from waking to
 * destruction. A new component goes from Attach into a queue of newcomers and is woken at once or
 * when the outermost build ends. RunUpdates then merges the queue into the sorted lists that the
 * frame passes walk. Destruction marks objects and components dead and parks their memory, because
 * those lists hold plain pointers; Compact, at the end of the frame, purges the pointers before it
 * frees anything. Scene loads and shutdown are built from the same steps, and lifecycle calls go
 * through Invoke, so an exception in one component is logged and the pass goes on.
 */
#include "platform/runtime/world.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "platform/core/log.h"
#include "platform/runtime/device_context.h"

namespace platform {
World& World::Current() { return DeviceContext::Current().world(); }

World::~World() = default;

// Swallows whatever f throws, so callers carry on as if the call had returned: a component whose
// Awake throws still counts as awoken and goes on to OnEnable.
template <class F>
void World::Invoke(Component& component, const char* call, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("exception in " + component.typeName() + "." + call + " on object '" +
               component.gameObject().name() + "': " + e.what());
  } catch (...) {
    Log::Error("exception in " + component.typeName() + "." + call + " on object '" +
               component.gameObject().name() + "'");
  }
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& ref = *object;
  // The slot is the object's index in objects_, which gives both its creation order and the place
  // DestroyObjectNow empties. It has to be set before SetParent or any component can rely on it.
  ref.slot_ = objects_.size();
  objects_.push_back(std::move(object));
  ++object_count_;
  if (parent) ref.transform().SetParent(parent, false);
  return ref;
}

// The component is filled in, owned and listed in the type registries before it is woken, so its
// own Awake can already find it by type. The sequence number breaks ties between equal execution
// orders.
void World::Attach(GameObject& owner, std::unique_ptr<Component> component,
                   const ComponentClass& component_class) {
  Component& c = *component;
  c.owner_ = &owner;
  c.type_name_ = component_class.type_name;
  c.execution_order_ = component_class.execution_order;
  c.has_update_ = component_class.has_update;
  c.has_late_update_ = component_class.has_late_update;
  c.sequence_ = next_sequence_++;
  owner.components_.push_back(std::move(component));
  incoming_.push_back(&c);
  for (const auto& registry : registries_) {
    if (registry && registry->matches(c)) AddToRegistry(*registry, c);
  }
  WakeAndEnable(c);
}

// The counter is shared by all worlds, so a class has the same slot number in each of them; it is
// atomic because worlds may ask for new classes from different threads.
size_t World::NextRegistrySlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

// The first lookup of a class on this world walks all objects once; later ones return the stored
// list, which Attach extends. The registry sits behind a unique_ptr, so a returned reference
// survives a resize of registries_.
World::TypeRegistry& World::Registry(size_t slot, bool (*matches)(const Component&)) const {
  if (slot >= registries_.size()) registries_.resize(slot + 1);
  std::unique_ptr<TypeRegistry>& registry = registries_[slot];
  if (registry) return *registry;
  registry = std::make_unique<TypeRegistry>();
  registry->matches = matches;
  for (const auto& o : objects_) {
    if (!o) continue;
    for (const auto& c : o->components_) {
      if (!c->destroyed_ && matches(*c)) registry->members.push_back(c.get());
    }
  }
  return *registry;
}

void World::AddToRegistry(TypeRegistry& registry, Component& component) {
  // After every member whose object was made no later than this one's: objects'
  // slots follow creation order, and an object's components follow their adding.
  const size_t slot = component.owner_->slot_;
  // upper_bound puts the newcomer behind members with an equal slot. With members on slots 0, 2, 2
  // and 5, a component added to the object in slot 2 goes in at index 3, before the 5.
  auto at = std::upper_bound(registry.members.begin(), registry.members.end(), slot,
                             [](size_t s, const Component* member) { return s < member->owner_->slot_; });
  registry.members.insert(at, &component);
}

// May be called repeatedly: awoken_ and live_ are set before the calls they stand for, so a nested
// call from inside Awake or OnEnable doesn't repeat them. During a build a component not yet
// awoken is queued, once, and gets neither call until the build ends.
void World::WakeAndEnable(Component& c) {
  if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
  if (!c.awoken_) {
    if (build_depth_ > 0) {
      if (!c.queued_) {
        c.queued_ = true;
        pending_wake_.push_back(&c);
      }
      return;
    }
    c.awoken_ = true;
    Invoke(c, "Awake", [&] { c.Awake(); });
  }
  // Checked again because Awake may have destroyed or disabled the component, deactivated its
  // object, or already enabled it through a nested call.
  if (c.destroyed_ || !c.enabled_ || c.live_ || !c.owner_->activeInHierarchy()) return;
  c.live_ = true;
  // Tells RunUpdates that its list of unstarted components is worth walking.
  if (!c.started_) start_due_ = true;
  Invoke(c, "OnEnable", [&] { c.OnEnable(); });
}

// OnDisable is paired with OnEnable through live_: a component that was not enabled gets no call.
// The flag drops first, so disabling again from inside OnDisable does nothing.
void World::Disable(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  Invoke(c, "OnDisable", [&] { c.OnDisable(); });
}

// With nested builds the depth goes from 2 to 1 and nothing wakes; at 0 the queue is swapped out
// first, because an Awake may start a build of its own that fills and drains pending_wake_ while
// this loop runs.
void World::EndBuild() {
  if (--build_depth_ > 0) return;
  std::vector<Component*> waking;
  waking.swap(pending_wake_);
  for (Component* c : waking) {
    c->queued_ = false;
    WakeAndEnable(*c);
  }
}

// Queues the handle and not the object, so a target queued twice, or destroyed by other means
// before the end of the frame, is found empty and skipped.
void World::Destroy(GameObject& object) {
  if (!object.destroyed()) destroy_queue_.push_back(object.handle());
}

void World::Destroy(Component& component) {
  if (!component.destroyed_) destroy_queue_.push_back(component.handle());
}

void World::DestroyImmediate(GameObject& object) { DestroyObjectNow(object, true); }

void World::RemoveSilently(GameObject& object) { DestroyObjectNow(object, false); }

void World::DestroyImmediate(Component& c) {
  // A component that destroys itself from OnDisable or OnDestroy is already on
  // its way out: it gets each call once.
  if (c.destroyed_ || c.destroying_) return;
  c.destroying_ = true;
  Disable(c);
  // A component that was never woken gets no OnDestroy. The handle is invalidated after this call,
  // so references to the component still resolve while it runs.
  if (c.awoken_) Invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
  c.destroyed_ = true;
  c.Invalidate();
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Moved aside instead of freed: the schedule and the registries still point at it, and the
    // call now running may belong to this very component.
    dead_components_.push_back(std::move(*it));
    list.erase(it);
  }
  dirty_ = true;
}

// The object's own components go first, then its children, depth first. Setting destroyed_ at the
// start makes a nested request for the same object return at once. Without notify no lifecycle
// call runs, but the flags and handles end up the same.
void World::DestroyObjectNow(GameObject& object, bool notify) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_ || c.destroying_) continue;
    c.destroying_ = true;
    if (notify) {
      Disable(c);
      if (c.awoken_) Invoke(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    c.destroyed_ = true;
    c.live_ = false;
    c.Invalidate();
  }
  // A copy, because each child detaches itself from this object as it is destroyed, which changes
  // the list being walked.
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) DestroyObjectNow(child->gameObject(), notify);
  if (Transform* parent = object.transform().parent()) parent->DetachChild(&object.transform());
  object.Invalidate();
  if (object.slot_ < objects_.size() && objects_[object.slot_].get() == &object) {
    // Leaves a null in objects_ so that the slots of the other objects stay right until Compact
    // renumbers them; walks over objects_ must therefore skip nulls.
    dead_objects_.push_back(std::move(objects_[object.slot_]));
  }
  --object_count_;
  dirty_ = true;
}

void World::SendMessage(GameObject& object, std::string_view message) {
  // Index loop: a receiver may add or destroy components meanwhile.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.destroyed_) Invoke(c, "OnMessage", [&] { c.OnMessage(message); });
  }
}

void World::RunFrameHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].phase != phase) continue;
    try {
      hooks_[i].run();
    } catch (const std::exception& e) {
      Log::Error(std::string("exception in a frame hook: ") + e.what());
    } catch (...) {
      Log::Error("exception in a frame hook");
    }
  }
}

// Hooks of one phase run in the order they were added. Handles count up from 1 and are not reused,
// so removing an old handle again has no effect.
int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  int handle = next_hook_++;
  hooks_.push_back({handle, phase, std::move(hook)});
  return handle;
}

void World::RemoveFrameHook(int handle) {
  std::erase_if(hooks_, [&](const Hook& h) { return h.handle == handle; });
}

// A lower execution order runs first, then the earlier sequence: order -10 with sequence 7 comes
// before order 0 with sequence 3. Sequences are unique, so no two components tie.
bool World::RunsBefore(const Component* a, const Component* b) {
  if (a->execution_order_ != b->execution_order_) return a->execution_order_ < b->execution_order_;
  return a->sequence_ < b->sequence_;
}

// Merges the sorted newcomers that pass keep into a list kept in schedule order.
template <class Keep>
void World::MergeInto(std::vector<Component*>& list, const std::vector<Component*>& sorted, Keep keep) {
  // Kept as an index because push_back may reallocate the list. Both halves are sorted by
  // RunsBefore, which inplace_merge requires.
  size_t middle = list.size();
  for (Component* c : sorted) {
    if (keep(*c)) list.push_back(c);
  }
  std::inplace_merge(list.begin(), list.begin() + static_cast<ptrdiff_t>(middle), list.end(),
                     RunsBefore);
}

// Destroyed newcomers are dropped before sorting, so those that never lived to the next merge
// don't enter the lists.
void World::MergeIncoming() {
  if (incoming_.empty()) return;
  std::erase_if(incoming_, [](const Component* c) { return c->destroyed_; });
  std::stable_sort(incoming_.begin(), incoming_.end(), RunsBefore);
  MergeInto(schedule_, incoming_, [](const Component&) { return true; });
  MergeInto(unstarted_, incoming_, [](const Component& c) { return !c.started_; });
  MergeInto(updating_, incoming_, [](const Component& c) { return c.has_update_; });
  MergeInto(late_updating_, incoming_, [](const Component& c) { return c.has_late_update_; });
  incoming_.clear();
}

void World::RunUpdates() {
  MergeIncoming();
  // Components added during these calls wait for the next frame's merge. A
  // component that is not live stays unstarted until a later frame finds it live;
  // the list is walked only in frames after one became live, since the many that
  // wait hidden (markers, closed panels) would otherwise be visited every frame.
  if (start_due_) {
    // Cleared before the walk, so a component that becomes live during a Start sets it again and
    // is picked up next frame if this walk has already passed it.
    start_due_ = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
      Component* c = unstarted_[i];
      if (c->live_ && !c->started_ && !c->destroyed_) {
        c->started_ = true;
        Invoke(*c, "Start", [&] { c->Start(); });
      }
    }
    std::erase_if(unstarted_, [](const Component* c) { return c->started_ || c->destroyed_; });
  }
  // Runs after the Start pass, so a component started above gets its first Update in the same
  // frame.
  for (Component* c : updating_) {
    if (c->live_ && c->started_ && !c->destroyed_) Invoke(*c, "Update", [&] { c->Update(); });
  }
}

// Doesn't merge newcomers: a component added during Update has had no Start yet and waits for the
// next frame.
void World::RunLateUpdates() {
  for (Component* c : late_updating_) {
    if (c->live_ && c->started_ && !c->destroyed_) {
      Invoke(*c, "LateUpdate", [&] { c->LateUpdate(); });
    }
  }
}

// The size is read again on each turn, which is how requests added during the pass get their turn.
void World::RunDeferredDestroys() {
  // Destroys requested while destroying (from OnDestroy) run in the same pass.
  for (size_t i = 0; i < destroy_queue_.size(); ++i) {
    Object* target = destroy_queue_[i]->target;
    if (!target) continue;
    if (auto* object = dynamic_cast<GameObject*>(target)) {
      DestroyImmediate(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyImmediate(*component);
    }
  }
  destroy_queue_.clear();
}

void World::EndOfFrame() {
  RunDeferredDestroys();
  if (pending_scene_ >= 0) {
    int index = pending_scene_;
    // Reset before loading, so a scene requested while this one is built or woken is kept for the
    // end of the next frame.
    pending_scene_ = -1;
    LoadSceneNow(index);
  }
  Compact();
}

// Pointers to dead components must leave all lists before dead_objects_ and dead_components_ are
// cleared, since the filters read destroyed_ through them. Closing the gaps keeps the objects'
// relative order, so the registries stay sorted under the new slots.
void World::Compact() {
  if (!dirty_) return;
  auto destroyed = [](const Component* c) { return c->destroyed_; };
  for (auto* list : {&schedule_, &unstarted_, &updating_, &late_updating_}) {
    std::erase_if(*list, destroyed);
  }
  std::erase_if(incoming_, [](const Component* c) { return c->destroyed_; });
  std::erase_if(pending_wake_, [](const Component* c) { return c->destroyed_; });
  for (const auto& registry : registries_) {
    if (registry) std::erase_if(registry->members, destroyed);
  }
  std::erase_if(objects_, [](const auto& o) { return !o; });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  dead_objects_.clear();
  dead_components_.clear();
  dirty_ = false;
}

// Merges first so that components added since the last update pass are told too. Being live is
// enough; a component that has not started yet also gets the call.
void World::BroadcastPause(bool paused) {
  MergeIncoming();
  for (Component* c : schedule_) {
    if (c->live_ && !c->destroyed_) {
      Invoke(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
  }
}

void World::BroadcastQuit() {
  MergeIncoming();
  for (Component* c : schedule_) {
    if (c->live_ && !c->destroyed_) {
      Invoke(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
  }
}

// Destroying the roots takes their descendants along. Requests left in the queue are dropped
// before the memory is freed.
void World::DestroyAll() {
  for (GameObject* root : RootObjects()) DestroyImmediate(*root);
  destroy_queue_.clear();
  Compact();
}

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->destroyed()) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->destroyed() && !o->transform().parent()) out.push_back(o.get());
  }
  return out;
}

// Compares names from the last part upwards. For "A/B" the object must be named B and its parent
// A, at any depth; for "/A/B" that A must also have no parent.
bool World::MatchesPath(const GameObject& object, std::string_view path) const {
  bool from_root = !path.empty() && path.front() == '/';
  if (from_root) path.remove_prefix(1);
  const Transform* t = &object.transform();
  while (true) {
    size_t cut = path.rfind('/');
    std::string_view last = cut == std::string_view::npos ? path : path.substr(cut + 1);
    if (!t || t->gameObject().name() != last) return false;
    if (cut == std::string_view::npos) return !from_root || t->parent() == nullptr;
    path = path.substr(0, cut);
    t = t->parent();
  }
}

// A name containing a slash is treated as a path. Objects inactive in the hierarchy are skipped,
// and among several matches the earliest created wins.
GameObject* World::Find(std::string_view name_or_path) const {
  bool is_path = name_or_path.find('/') != std::string_view::npos;
  for (const auto& o : objects_) {
    if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
    if (is_path ? MatchesPath(*o, name_or_path) : o->name() == name_or_path) return o.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && !o->destroyed() && o->activeInHierarchy() && o->tag() == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->destroyed() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  }
  return out;
}

void World::RegisterScene(int build_index, std::string name, SceneBuilder builder) {
  scenes_[build_index] = Scene{std::move(name), std::move(builder)};
}

// Only the index is stored, so the last valid request in a frame wins; an unknown index leaves an
// earlier request standing.
bool World::RequestSceneLoad(int build_index) {
  if (!HasScene(build_index)) {
    Log::Error("scene " + std::to_string(build_index) + " is not in the build; load ignored");
    return false;
  }
  pending_scene_ = build_index;
  return true;
}

bool World::LoadSceneNow(int build_index) {
  auto it = scenes_.find(build_index);
  if (it == scenes_.end()) {
    Log::Error("scene " + std::to_string(build_index) + " is not in the build; load ignored");
    return false;
  }
  // The roots are a snapshot. One that an earlier root's OnDestroy already destroyed is still in
  // memory, as nothing is freed before Compact, and destroying it again does nothing.
  for (GameObject* root : RootObjects()) {
    if (!root->kept_across_loads_) DestroyImmediate(*root);
  }
  // Set before the builder runs, so the builder and the Awakes it leads to read the new scene as
  // the active one.
  active_scene_ = build_index;
  {
    // The inner block ends the build, and so wakes the components, before the deferred destroys
    // below.
    BuildScope build(*this);
    try {
      if (it->second.builder) it->second.builder();
    } catch (const std::exception& e) {
      // What was built so far stays and wakes; the frame loop goes on.
      Log::Error("scene " + std::to_string(build_index) + " failed to build: " + e.what());
    } catch (...) {
      Log::Error("scene " + std::to_string(build_index) + " failed to build");
    }
  }
  // What the new scene destroyed while waking goes now, before it would get a
  // Start and an Update in the next frame.
  RunDeferredDestroys();
  return true;
}

// The empty static gives the reference something lasting to point at when no scene is active.
const std::string& World::activeSceneName() const {
  static const std::string none;
  auto it = scenes_.find(active_scene_);
  return it == scenes_.end() ? none : it->second.name;
}

// The flag goes on the object that is the root at this moment, and scene loads test it on roots; a
// later change of parent doesn't move it.
void World::KeepAcrossLoads(GameObject& object) {
  object.transform().root().gameObject().kept_across_loads_ = true;
}

// The name is copied into the template before it is moved into the key. Registering the same name
// again replaces the stored template.
Template World::RegisterTemplate(std::string name, Template::Builder builder) {
  Template t(name, std::move(builder));
  templates_[std::move(name)] = t;
  return t;
}

const Template* World::FindTemplate(std::string_view name) const {
  auto it = templates_.find(std::string(name));
  return it == templates_.end() ? nullptr : &it->second;
}

// These go through the object's own world, not the current device's.
void Destroy(GameObject& object) { object.world().Destroy(object); }
void Destroy(Component& component) { component.gameObject().world().Destroy(component); }
void DestroyImmediate(GameObject& object) { object.world().DestroyImmediate(object); }
void DestroyImmediate(Component& component) {
  component.gameObject().world().DestroyImmediate(component);
}
void DontDestroyOnLoad(GameObject& object) { object.world().KeepAcrossLoads(object); }

}  // namespace platform
