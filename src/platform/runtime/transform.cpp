/*
 * Converts points, rotations and scales between local and world space by walking the parent chain,
 * and keeps that tree well formed. Only local values are stored; world values are computed on each
 * read, so moving a parent moves its children without further work. SetParent is where links are
 * made, and it keeps parent_ and the parent's children_ in step.
 */
#include "platform/runtime/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

// A scale of nearly zero inverts to 0, so a flattened axis yields 0 instead of infinity or NaN.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }

}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scales, then rotates, then moves. Unrotated, with position 1 and scale 2, local x 3 becomes 1
  // + 2 * 3 = 7.
  Vector3 p = local_position_ + local_rotation_ * Vector3::Scale(local_scale_, local);
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes the outermost parent first, the reverse of TransformPoint: x 7 gives (7 - 1) / 2 = 3.
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  return UnrotateAndUnscale(p - local_position_);
}

void Transform::InverseTransformPointAndOffset(Vector3& point, Vector3& offset) const {
  if (parent_) parent_->InverseTransformPointAndOffset(point, offset);
  point = UnrotateAndUnscale(point - local_position_);
  // An offset has no place of its own, so no position is subtracted.
  offset = UnrotateAndUnscale(offset);
}

Vector3 Transform::UnrotateAndUnscale(Vector3 v) const {
  // Most objects of a scene are neither turned nor scaled against their parent
  // (board squares, markers); ray casts test every collider, so skip that work.
  const Quaternion& q = local_rotation_;
  if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f) v = Quaternion::Inverse(q) * v;
  const Vector3& s = local_scale_;
  if (s.x == 1.0f && s.y == 1.0f && s.z == 1.0f) return v;
  return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)};
}

Vector3 Transform::localEulerAngles() const {
  // One rotation has many Euler forms; the hint gives back the angles that were set, wrapped.
  if (!euler_hint_valid_) return local_rotation_.EulerAngles();
  return {Mathf::WrapDegrees(euler_hint_.x), Mathf::WrapDegrees(euler_hint_.y),
          Mathf::WrapDegrees(euler_hint_.z)};
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  local_rotation_ = Quaternion::Euler(degrees);
  euler_hint_ = degrees;
  euler_hint_valid_ = true;
}

Vector3 Transform::position() const {
  // local_position_ is already in the parent's space, so this object's own rotation and scale play
  // no part.
  return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

void Transform::SetPosition(Vector3 world) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void Transform::SetRotation(Quaternion world) {
  Quaternion q = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
  SetLocalRotationOnly(q.Normalized());
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), local_scale_) : local_scale_;
}

void Transform::LookAt(Vector3 world_target, Vector3 world_up) {
  Vector3 direction = world_target - position();
  // With the target at this position there is no direction to face, so the rotation is kept.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, world_up));
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

// Follows names level by level: "a/b" finds child "a", then its child "b". The first match at each
// level is final, with no return to a later sibling of the same name. An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t cut = path.find('/');
    std::string_view name = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    const Transform* next = nullptr;
    for (Transform* child : current->children_) {
      if (!child->gameObject().destroyed() && child->gameObject().name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::DetachChild(Transform* child) {
  std::erase(children_, child);
  child->parent_ = nullptr;
}

bool Transform::SetParent(Transform* new_parent, bool keep_world_pose) {
  // This and the checks below come before any change, so a refused call leaves the tree as it was.
  if (new_parent == parent_) return true;
  if (new_parent && new_parent->gameObject().destroyed()) {
    Log::Error("cannot parent '" + owner_->name() + "' under the destroyed object '" +
               new_parent->gameObject().name() + "'");
    return false;
  }
  if (new_parent && &new_parent->gameObject().world() != &owner_->world()) {
    Log::Error("cannot parent '" + owner_->name() + "' under '" + new_parent->gameObject().name() +
               "' of another device");
    return false;
  }
  // IsChildOf also holds for the object itself. A cycle would make the walks up parent_ endless.
  if (new_parent && new_parent->IsChildOf(*this)) {
    Log::Error("cannot parent '" + owner_->name() + "' under its own descendant '" +
               new_parent->gameObject().name() + "'");
    return false;
  }
  // Read while the old parent is still linked, as these values depend on it.
  Vector3 world_position = position();
  Quaternion world_rotation = rotation();
  Vector3 world_scale = lossyScale();
  if (parent_) parent_->DetachChild(this);
  parent_ = new_parent;
  if (parent_) parent_->children_.push_back(this);
  if (keep_world_pose) {
    // Converts through parent_, so it must follow the relinking above.
    SetPosition(world_position);
    SetRotation(world_rotation);
    Vector3 parent_scale = parent_ ? parent_->lossyScale() : Vector3::One();
    // World scale 4 under a parent of scale 2 gives local scale 2.
    local_scale_ = {world_scale.x * SafeInverse(parent_scale.x),
                    world_scale.y * SafeInverse(parent_scale.y),
                    world_scale.z * SafeInverse(parent_scale.z)};
  }
  owner_->RefreshActive();
  return true;
}

}  // namespace platform
