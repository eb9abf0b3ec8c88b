#include "platform/ui/ui_widget.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"

namespace platform {

Vector2 PivotToCenter(UIPivot pivot) {
  switch (pivot) {
    case UIPivot::Center: return {0.0f, 0.0f};
    case UIPivot::Left: return {0.5f, 0.0f};
    case UIPivot::Right: return {-0.5f, 0.0f};
    case UIPivot::Top: return {0.0f, -0.5f};
    case UIPivot::Bottom: return {0.0f, 0.5f};
    case UIPivot::TopLeft: return {0.5f, -0.5f};
    case UIPivot::TopRight: return {-0.5f, -0.5f};
    case UIPivot::BottomLeft: return {0.5f, 0.5f};
    case UIPivot::BottomRight: return {-0.5f, 0.5f};
  }
  return {0.0f, 0.0f};
}

void UIWidget::SetAlpha(float alpha) { color_.a = std::clamp(alpha, 0.0f, 1.0f); }

void UIWidget::SetWidth(int width) { width_ = std::max(0, width); }
void UIWidget::SetHeight(int height) { height_ = std::max(0, height); }
void UIWidget::SetSize(int width, int height) {
  SetWidth(width);
  SetHeight(height);
}

float UIWidget::FinalAlpha() const {
  float alpha = color_.a;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    for (const UIWidget* above : t->gameObject().GetComponents<UIWidget>()) {
      if (above->enabled()) alpha *= above->alpha();
    }
  }
  return alpha;
}

Color UIWidget::FinalColor() const {
  Color c = color_;
  c.a = FinalAlpha();
  return c;
}

UIRect UIWidget::WorldRect() const {
  const UIRoot* ui_root = root();
  Vector3 position = transform().position();
  Vector3 scale = transform().lossyScale();
  if (ui_root) {
    const Transform& base = ui_root->transform();
    position = base.InverseTransformPoint(position);
    const Vector3 base_scale = base.lossyScale();
    if (base_scale.x != 0.0f) scale.x /= base_scale.x;
    if (base_scale.y != 0.0f) scale.y /= base_scale.y;
  }
  const float w = static_cast<float>(width_) * std::abs(scale.x);
  const float h = static_cast<float>(height_) * std::abs(scale.y);
  const Vector2 offset = PivotToCenter(pivot_);
  return UIRect::FromCenter({position.x + offset.x * w, position.y + offset.y * h}, w, h);
}

bool UIWidget::IsVisible() const {
  if (!isActiveAndEnabled()) return false;
  const UIRoot* ui_root = root();
  return ui_root && ui_root->isActiveAndEnabled() && FinalAlpha() > 0.0f;
}

UIPanel* UIWidget::panel() const { return gameObject().GetComponentInParent<UIPanel>(); }

UIRoot* UIWidget::root() const { return gameObject().GetComponentInParent<UIRoot>(); }

}  // namespace platform
