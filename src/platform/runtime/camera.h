#pragma once
// A camera: perspective (vertical field of view) or orthographic (half height), over
// the whole screen, looking along its transform's forward. Screen points are pixels
// with the origin at the bottom left.
#include "platform/core/ray.h"
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"

namespace platform {

class Camera : public Component {
 public:
  // The first enabled camera tagged "MainCamera" on an active object, or null.
  static Camera* main();

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool ortho) { orthographic_ = ortho; }
  float fieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees) { field_of_view_ = degrees; }
  float orthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float half_height) { orthographic_size_ = half_height; }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Width over height of the screen the camera draws to.
  float aspect() const;

  // A ray from the near plane through the screen point (z is ignored).
  Ray ScreenPointToRay(Vector3 screen) const;
  // Viewport points run 0..1 across the screen.
  Ray ViewportPointToRay(Vector3 viewport) const;
  // Pixels, with z the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool orthographic_ = false;
  float field_of_view_ = 60.0f;
  float orthographic_size_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
};

}  // namespace platform
