#include "platform/ui/ui_scroll_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"

namespace platform {

void UIScrollBar::SetBarSize(float size) {
  if (std::isnan(size)) return;
  bar_size_ = std::clamp(size, 0.0f, 1.0f);
  ShowValue();
}

void UIScrollBar::OnScroll(float delta) {
  // The wheel turned away from the user (delta above zero) moves towards the start.
  const float step = numberOfSteps() >= 2 ? 1.0f / static_cast<float>(numberOfSteps() - 1) : 0.1f;
  SetValue(value() - delta * step);
}

// Value 0 puts the bar at the left, or for a vertical bar at the top; the bar's
// centre travels the track less its own length.
float UIScrollBar::ValueAt(Vector2 point) const {
  const UIRect rect = PressRect();
  const bool horizontal = direction() == Direction::Horizontal;
  const float length = horizontal ? rect.width() : rect.height();
  const float bar = bar_size_ * length;
  const float travel = length - bar;
  if (travel <= 0.0f) return 0.0f;
  return horizontal ? (point.x - rect.xMin - bar * 0.5f) / travel
                    : (rect.yMax - bar * 0.5f - point.y) / travel;
}

void UIScrollBar::ShowValue() {
  UIWidget* bar = foregroundWidget();
  if (!bar) return;
  const bool horizontal = direction() == Direction::Horizontal;
  const Vector2 track = TrackSize();
  const float length = horizontal ? track.x : track.y;
  const float bar_length = bar_size_ * length;
  const float offset = (length - bar_length) * (value() - 0.5f);
  Vector3 p = bar->transform().localPosition();
  if (horizontal) {
    bar->SetWidth(static_cast<int>(std::lround(bar_length)));
    p.x = offset;
  } else {
    bar->SetHeight(static_cast<int>(std::lround(bar_length)));
    p.y = -offset;
  }
  bar->transform().SetLocalPosition(p);
}

}  // namespace platform
