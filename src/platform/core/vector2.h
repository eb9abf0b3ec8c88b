/*
 * Holds a pair of floats passed by value, with operators that build new vectors. Distance,
 * equality and stepping toward a target all come down to a difference and its SqrMagnitude.
 */
#pragma once
// A 2D vector: screen points, texture scales, touch positions.
#include <cmath>

namespace platform {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  // Equal within a squared distance of 1e-10, as the engine compares vectors.
  bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float max_delta) {
    Vector2 d = target - current;
    float dist = d.Magnitude();
    // Returning target itself ends the approach without overshoot or rounding error. The zero test
    // still matters when max_delta is negative, where it prevents a division by zero below.
    if (dist <= max_delta || dist == 0.0f) return target;
    // From (0, 0) to (3, 4) with max_delta 2, dist is 5 and the result is (1.2, 1.6).
    return current + d / dist * max_delta;
  }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace platform
