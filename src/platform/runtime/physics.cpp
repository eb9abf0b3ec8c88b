#include "platform/runtime/physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/runtime/live_components.h"
#include "platform/runtime/game_object.h"

namespace platform {

void BoxCollider::OnEnable() { JoinLive(this); }

void BoxCollider::OnDisable() { LeaveLive(this); }

BoxCollider::~BoxCollider() { LeaveLiveWhenFreed(this); }

float BoxCollider::Intersect(const Ray& ray) const {
  // Slab test in the box's local space, where it is axis aligned.
  Vector3 origin = ray.origin;
  Vector3 direction = ray.direction;  // becomes the local length of one world unit of the ray
  transform().InverseTransformPointAndOffset(origin, direction);
  origin = origin - center_;
  Vector3 half = size_ * 0.5f;
  float t_min = 0.0f;
  float t_max = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    float o = origin[axis];
    float d = direction[axis];
    float h = std::fabs(half[axis]);
    if (std::fabs(d) < 1e-12f) {
      if (o < -h || o > h) return -1.0f;
      continue;
    }
    float t1 = (-h - o) / d;
    float t2 = (h - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    t_min = std::max(t_min, t1);
    t_max = std::min(t_max, t2);
    if (t_min > t_max) return -1.0f;
  }
  // Parameters are in world units along the ray, as direction spans one world unit.
  return t_min;
}

namespace {

// The collider's hit, when it takes part in this cast and the ray meets it in reach.
std::optional<RaycastHit> HitOf(BoxCollider* c, const Ray& ray, float max_distance,
                                bool include_triggers) {
  if (!c->isActiveAndEnabled() || (c->isTrigger() && !include_triggers)) return std::nullopt;
  float distance = c->Intersect(ray);
  if (distance < 0.0f || distance > max_distance) return std::nullopt;
  return RaycastHit{c, ray.GetPoint(distance), distance};
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float max_distance,
                                            bool include_triggers) {
  std::vector<RaycastHit> hits;
  for (BoxCollider* c : LiveComponents<BoxCollider>()) {
    if (auto hit = HitOf(c, ray, max_distance, include_triggers)) hits.push_back(*hit);
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float max_distance, bool include_triggers) {
  bool found = false;
  for (BoxCollider* c : LiveComponents<BoxCollider>()) {
    auto candidate = HitOf(c, ray, max_distance, include_triggers);
    if (candidate && (!found || candidate->distance < hit.distance)) {
      hit = *candidate;
      found = true;
    }
  }
  return found;
}

}  // namespace platform
