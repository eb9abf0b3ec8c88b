#pragma once
// A rectangle of whole pixels in OpenGL's window frame (origin bottom left), the
// upper edges exclusive: what a scissor box takes.
#include <algorithm>

namespace platform {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int width() const { return empty() ? 0 : x1 - x0; }
  int height() const { return empty() ? 0 : y1 - y0; }
  // The smallest rectangle holding both; an empty one adds nothing.
  PixelRect United(const PixelRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  PixelRect Intersected(const PixelRect& o) const {
    PixelRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelRect{} : r;
  }
  bool Intersects(const PixelRect& o) const { return !Intersected(o).empty(); }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace platform
