#include "platform/core/quaternion.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

// A rotation from the orthonormal basis given as the columns of a 3x3 matrix.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  float m00 = right.x, m01 = up.x, m02 = forward.x;
  float m10 = right.y, m11 = up.y, m12 = forward.y;
  float m20 = right.z, m21 = up.z, m22 = forward.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

// Sine and cosine of half the angle; most turns leave two axes at zero, which
// need no trigonometry.
struct HalfAngle {
  float sin = 0.0f;
  float cos = 1.0f;
  explicit HalfAngle(float degrees) {
    if (degrees == 0.0f) return;
    const float radians = degrees * (Mathf::Deg2Rad * 0.5f);
    sin = std::sin(radians);
    cos = std::cos(radians);
  }
};

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x_degrees, float y_degrees, float z_degrees) {
  // The product Ry * Rx * Rz (z applied first) multiplied out, so each axis costs one
  // sine and one cosine of its half angle and no axis is normalised.
  const HalfAngle hx(x_degrees), hy(y_degrees), hz(z_degrees);
  const float sx = hx.sin, cx = hx.cos, sy = hy.sin, cy = hy.cos, sz = hz.sin, cz = hz.cos;
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::EulerAngles() const {
  // Entries of R = Ry * Rx * Rz in their homogeneous form (scaled by |q|^2), worked in
  // double: the angles then belong exactly to this quaternion even when it is not quite
  // unit length, and pitch from atan2 keeps its precision right up to the pole.
  const double qx = x, qy = y, qz = z, qw = w;
  const double r12 = 2.0 * (qy * qz - qw * qx);
  const double r02 = 2.0 * (qx * qz + qw * qy);
  const double r22 = qw * qw - qx * qx - qy * qy + qz * qz;
  const double r10 = 2.0 * (qx * qy + qw * qz);
  const double r11 = qw * qw - qx * qx + qy * qy - qz * qz;
  const double cos_x = std::hypot(r02, r22);
  const double scale = qw * qw + qx * qx + qy * qy + qz * qz;
  double ax, ay, az;
  if (cos_x > 1e-9 * scale) {
    ax = std::atan2(-r12, cos_x);
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: z and y turn about the same axis; put it all in y.
    const double r00 = qw * qw + qx * qx - qy * qy - qz * qz;
    const double r20 = 2.0 * (qx * qz - qw * qy);
    ax = r12 < 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
    ay = std::atan2(-r20, r00);
    az = 0.0;
  }
  constexpr double kToDegrees = 180.0 / std::numbers::pi;
  return {Mathf::WrapDegrees(static_cast<float>(ax * kToDegrees)),
          Mathf::WrapDegrees(static_cast<float>(ay * kToDegrees)),
          Mathf::WrapDegrees(static_cast<float>(az * kToDegrees))};
}

Quaternion Quaternion::Normalized() const {
  const float m2 = x * x + y * y + z * z + w * w;
  // Already unit within float rounding (the usual case after a product of unit
  // turns): dividing would change nothing that matters.
  if (std::fabs(m2 - 1.0f) < 1e-6f) return *this;
  const float m = std::sqrt(m2);
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v + 2w(u x v) + 2u x (u x v), with u the vector part.
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0.0f) {
    // Up is along forward: any right-angle companion will do.
    r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f).Normalized();
  }
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  if (d < 0.0f) {  // take the short way round
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace platform
