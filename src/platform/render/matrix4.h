#pragma once
// A 4x4 matrix in the column-major layout OpenGL reads, and the few builders the
// renderer needs: an object's world matrix, a camera's view and its projection in
// the engine's left-handed frame (x right, y up, z forward into the screen).
#include <array>

#include "platform/core/vector3.h"

namespace platform {

class Camera;
class Transform;

struct Matrix4 {
  std::array<float, 16> m{};  // m[column * 4 + row]

  static Matrix4 Identity();
  float& at(int row, int column) { return m[column * 4 + row]; }
  float at(int row, int column) const { return m[column * 4 + row]; }
  Matrix4 operator*(const Matrix4& o) const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide

  // Columns are the world images of the object's axes, so parent scale and
  // rotation both come out right.
  static Matrix4 World(const Transform& transform);
  static Matrix4 View(const Transform& camera);
  static Matrix4 Perspective(float fov_degrees, float aspect, float near, float far);
  static Matrix4 Orthographic(float half_height, float aspect, float near, float far);
  static Matrix4 Projection(const Camera& camera, float aspect);
  // Pixels (origin bottom left) to clip space.
  static Matrix4 PixelOrtho(float width, float height);
};

}  // namespace platform

namespace platform {

// The inverse transpose of the upper 3x3 of a world matrix, column-major, so that
// normals stay perpendicular under non-uniform scale.
std::array<float, 9> NormalMatrix(const Matrix4& world);

}  // namespace platform
