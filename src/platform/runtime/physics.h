#pragma once
// Box colliders and ray casts against them. A collider takes part while it is
// enabled on an active object; triggers are hit too unless a cast leaves them out.
#include <vector>

#include "platform/core/mathf.h"
#include "platform/core/ray.h"
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"

namespace platform {

class BoxCollider : public Component {
 public:
  // Centre and size in the object's local space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 c) { center_ = c; }
  Vector3 size() const { return size_; }
  void SetSize(Vector3 s) { size_ = s; }
  bool isTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool trigger) { is_trigger_ = trigger; }

  // Distance along the ray to the box's surface, or a negative value on a miss.
  // A ray starting inside the box hits it at distance 0.
  float Intersect(const Ray& ray) const;

  ~BoxCollider() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
  bool is_trigger_ = false;
};

struct RaycastHit {
  BoxCollider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
  Transform& transform() const { return collider->transform(); }
  GameObject& gameObject() const { return collider->gameObject(); }
};

class Physics {
 public:
  // The nearest collider the ray meets within max_distance.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float max_distance = Mathf::Infinity,
                      bool include_triggers = true);
  // Every collider the ray meets within max_distance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float max_distance = Mathf::Infinity,
                                            bool include_triggers = true);
};

}  // namespace platform
