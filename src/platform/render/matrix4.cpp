/*
 * Builds the matrices that take a point from an object's space to the world, to the camera and to
 * clip space, plus the matrix for normals. Points are column vectors, so a product applies its
 * right-hand factor first and the full chain reads Projection * View * World. Camera space has +z
 * pointing forward, and both projections map near to -1 and far to 1.
 */
#include "platform/render/matrix4.h"

#include <cmath>

#include "platform/core/mathf.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/transform.h"

namespace platform {

Matrix4 Matrix4::Identity() {
  Matrix4 r;
  // Only the diagonal is written, so this relies on a new Matrix4 being all zero, as Perspective
  // does too.
  for (int i = 0; i < 4; ++i) r.at(i, i) = 1.0f;
  return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
  Matrix4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
      r.at(row, col) = sum;
    }
  }
  return r;
}

Vector3 Matrix4::MultiplyPoint(Vector3 p) const {
  float v[4];
  for (int row = 0; row < 4; ++row) {
    v[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
  }
  // A w of almost zero is replaced by 1, so the division cannot blow up; the result is then the
  // undivided point.
  float w = std::fabs(v[3]) > 1e-12f ? v[3] : 1.0f;
  return {v[0] / w, v[1] / w, v[2] / w};
}

Matrix4 Matrix4::World(const Transform& transform) {
  Vector3 origin = transform.TransformPoint(Vector3::Zero());
  // Subtracting the transformed origin removes the translation and leaves where each unit axis
  // goes, with rotation and scale; these become the columns.
  Vector3 axes[3] = {transform.TransformPoint(Vector3::Right()) - origin,
                     transform.TransformPoint(Vector3::Up()) - origin,
                     transform.TransformPoint(Vector3::Forward()) - origin};
  Matrix4 r = Identity();
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) r.at(row, col) = axes[col][row];
  }
  for (int row = 0; row < 3; ++row) r.at(row, 3) = origin[row];
  return r;
}

Matrix4 Matrix4::View(const Transform& camera) {
  Vector3 p = camera.position();
  // The axes become rows, which inverts a rotation, and the last column is the position seen along
  // them, negated. An unrotated camera at z = -10 gets 10 there, so the world origin lies at depth
  // 10.
  Vector3 basis[3] = {camera.right(), camera.up(), camera.forward()};
  Matrix4 r = Identity();
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) r.at(row, col) = basis[row][col];
    r.at(row, 3) = -Vector3::Dot(basis[row], p);
  }
  return r;
}

Matrix4 Matrix4::Perspective(float fov_degrees, float aspect, float near, float far) {
  // The angle spans the full height: 90 degrees gives f = 1.
  float f = 1.0f / std::tan(fov_degrees * 0.5f * Mathf::Deg2Rad);
  Matrix4 r;
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  r.at(2, 2) = (far + near) / (far - near);
  r.at(2, 3) = -2.0f * far * near / (far - near);
  // w becomes the depth z, which MultiplyPoint divides by. With near 1 and far 3 the z row is 2z -
  // 3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
  r.at(3, 2) = 1.0f;
  return r;
}

Matrix4 Matrix4::Orthographic(float half_height, float aspect, float near, float far) {
  Matrix4 r = Identity();
  // A half height of 5 at aspect 2 shows x from -10 to 10.
  r.at(0, 0) = 1.0f / (half_height * aspect);
  r.at(1, 1) = 1.0f / half_height;
  r.at(2, 2) = 2.0f / (far - near);
  r.at(2, 3) = -(far + near) / (far - near);
  return r;
}

Matrix4 Matrix4::Projection(const Camera& camera, float aspect) {
  if (camera.orthographic()) {
    return Orthographic(camera.orthographicSize(), aspect, camera.nearClipPlane(),
                        camera.farClipPlane());
  }
  return Perspective(camera.fieldOfView(), aspect, camera.nearClipPlane(), camera.farClipPlane());
}

Matrix4 Matrix4::PixelOrtho(float width, float height) {
  Matrix4 r = Identity();
  // Pixels start at the bottom left: at width 800, x = 0 goes to -1, 400 to 0 and 800 to 1.
  r.at(0, 0) = 2.0f / width;
  r.at(1, 1) = 2.0f / height;
  r.at(0, 3) = -1.0f;
  r.at(1, 3) = -1.0f;
  return r;
}

}  // namespace platform

namespace platform {

// Normals need the inverse transpose to stay perpendicular to a surface that is scaled unevenly.
// For a scale of (2, 1, 1) the determinant is 2 and the diagonal cofactors are 1, 2, 2, which
// gives 0.5, 1, 1.
std::array<float, 9> NormalMatrix(const Matrix4& w) {
  auto a = [&](int r, int c) { return w.at(r, c); };
  // Cofactors of the 3x3 block; the inverse transpose is the cofactor matrix over
  // the determinant.
  float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
  float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
  float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
  float c10 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2);
  float c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0);
  float c12 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
  float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
  float c21 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2);
  float c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
  float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
  // A matrix flattened to almost no volume has no usable inverse; the result is then all zeros
  // instead of infinities.
  float inv = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
  // Column-major: element (row r, column c) at c * 3 + r; the cofactor c_rc goes to (r, c).
  return {c00 * inv, c10 * inv, c20 * inv, c01 * inv, c11 * inv, c21 * inv, c02 * inv, c12 * inv, c22 * inv};
}

}  // namespace platform
