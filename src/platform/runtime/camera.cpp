/*
 * Finds the main camera among the live ones and converts between world space, the 0..1 viewport
 * and screen pixels. Enabling and disabling a camera maintains the list that main walks. The pixel
 * conversions only scale by the screen size and leave the projection to the viewport ones, where
 * both directions must use the same half extents to stay inverses.
 */
#include "platform/runtime/camera.h"

#include <cmath>

#include "platform/runtime/application.h"
#include "platform/runtime/live_components.h"
#include "platform/runtime/game_object.h"

namespace platform {

void Camera::OnEnable() { JoinLive(this); }

void Camera::OnDisable() { LeaveLive(this); }

Camera::~Camera() { LeaveLiveWhenFreed(this); }

Camera* Camera::main() {
  for (Camera* camera : LiveComponents<Camera>()) {
    if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

float Camera::aspect() const {
  int h = Screen::height();
  // 1280x720 gives about 1.78; a screen without height gives 1 instead of dividing by zero.
  return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  float w = static_cast<float>(Screen::width());
  float h = static_cast<float>(Screen::height());
  return ViewportPointToRay({w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, 0.0f});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
  const Transform& t = transform();
  float nx = viewport.x * 2.0f - 1.0f;  // -1..1 across the view
  float ny = viewport.y * 2.0f - 1.0f;
  if (orthographic_) {
    float half_h = orthographic_size_;
    float half_w = half_h * aspect();
    Vector3 local{nx * half_w, ny * half_h, near_};
    return Ray(t.position() + t.rotation() * local, t.forward());
  }
  float tan_half = std::tan(field_of_view_ * 0.5f * Mathf::Deg2Rad);
  // The view's offsets at depth 1: at 60 degrees the top edge lies tan(30), about 0.58, above the
  // axis.
  Vector3 local_dir{nx * tan_half * aspect(), ny * tan_half, 1.0f};
  Vector3 direction = t.rotation() * local_dir;
  // The direction is deliberately used before any normalising: its forward part is 1, so scaling
  // by near_ lands on the flat near plane even at the corners.
  return Ray(t.position() + direction * near_, direction);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  // Undoes the camera's position, then its rotation, leaving z as the depth along forward.
  Vector3 local = Quaternion::Inverse(t.rotation()) * (world - t.position());
  if (orthographic_) {
    float half_h = orthographic_size_;
    float half_w = half_h * aspect();
    return {(local.x / half_w + 1.0f) * 0.5f, (local.y / half_h + 1.0f) * 0.5f, local.z};
  }
  float tan_half = std::tan(field_of_view_ * 0.5f * Mathf::Deg2Rad);
  // A point level with the camera has no projection, so it reports the centre. Points behind pass
  // this test and come out mirrored, so callers must check the sign of z.
  if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
  float nx = local.x / (local.z * tan_half * aspect());
  float ny = local.y / (local.z * tan_half);
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

}  // namespace platform
