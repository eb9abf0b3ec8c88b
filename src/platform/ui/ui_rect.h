#pragma once
// An axis-aligned rectangle in interface units (origin at the screen centre, y up).
#include "platform/core/vector2.h"

namespace platform {

struct UIRect {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 0.0f;
  float yMax = 0.0f;

  static UIRect FromCenter(Vector2 center, float width, float height) {
    return {center.x - width * 0.5f, center.y - height * 0.5f, center.x + width * 0.5f,
            center.y + height * 0.5f};
  }
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  Vector2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  // Edges count as inside, so a press on a shared border goes to the topmost widget.
  bool Contains(Vector2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  bool operator==(const UIRect&) const = default;
};

}  // namespace platform
