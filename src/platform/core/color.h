/*
 * A plain value type, usable in constant expressions, that stores components as given without
 * clamping them.
 */
#pragma once
// An RGBA colour with components in 0..1.
namespace platform {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // Exact float comparison, alpha included: Clear() and Black() differ though both are black.
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
