#pragma once
// Position, rotation and scale of an object relative to its parent, and the
// parent-child hierarchy. World values are derived from the chain of parents on
// each read, so they are never stale.
#include <string_view>
#include <vector>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace platform {

class GameObject;

// The frame an offset or a turn is given in.
enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vector3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 p) { local_position_ = p; }
  Quaternion localRotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion q) { SetLocalRotationOnly(q.Normalized()); }
  // The angles last set here (each as 0..360) while the rotation is still theirs,
  // otherwise the angles read from the rotation.
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 localScale() const { return local_scale_; }
  void SetLocalScale(Vector3 s) { local_scale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world scale as a product of the local scales (exact without skew).
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 world_position, Quaternion world_rotation) {
    SetPosition(world_position);
    SetRotation(world_rotation);
  }

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // A world point and a world offset (a difference of two points) taken into local
  // space together, in one walk up the parents.
  void InverseTransformPointAndOffset(Vector3& point, Vector3& offset) const;

  // Moves by an offset along the object's own axes, or along the world's.
  void Translate(Vector3 offset, Space relative_to = Space::Self) {
    SetPosition(position() + (relative_to == Space::Self ? rotation() * offset : offset));
  }
  // Turns by Euler angles about the local axes.
  void Rotate(Vector3 degrees) { SetLocalRotation(local_rotation_ * Quaternion::Euler(degrees)); }
  // Turns so that forward points at the target.
  void LookAt(Vector3 world_target, Vector3 world_up = Vector3::Up());

  Transform* parent() const { return parent_; }
  Transform& root();
  // Re-parents; with keep_world_pose the world position, rotation and scale stay as
  // they were, otherwise the local values do. Refuses (and logs) a parent that is
  // this transform or one of its descendants, a destroyed object, or an object of
  // another device's world.
  bool SetParent(Transform* new_parent, bool keep_world_pose = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by a path of names separated by "/", relative to this transform;
  // inactive objects are found too. Null when there is none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

 private:
  friend class GameObject;
  friend class World;
  void DetachChild(Transform* child);
  // Sets the rotation and forgets the Euler angles it came from.
  // A parent-space offset in this transform's local axes and scale.
  Vector3 UnrotateAndUnscale(Vector3 v) const;
  void SetLocalRotationOnly(Quaternion q) {
    local_rotation_ = q;
    euler_hint_valid_ = false;
  }

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  // Reading angles back from a rotation may give another triple for the same turn
  // (x = 100 reads as 80, 180, 180); a caller that then changes one angle of that
  // triple, as a clip animating one axis does, would turn the wrong way. So the
  // angles a caller set are kept and given back until the rotation is set otherwise.
  Vector3 euler_hint_;
  bool euler_hint_valid_ = false;
  Vector3 local_scale_ = Vector3::One();
};

}  // namespace platform
