/*
 * Works out where an object can be pressed, in which order, and whether it can be pressed at all.
 * Position and order are expressed relative to the nearest UIRoot above, so they compare with
 * those of the widgets under it. Nothing is cached: each query reads the current hierarchy.
 */
#include "platform/ui/ui_interactive.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"

namespace platform {
namespace {

// The alpha every widget from this object up gives: what a widget here would show.
float AlphaFrom(const GameObject& object) {
  // Alphas multiply up the parents, so 0.5 under 0.5 gives 0.25 and a single zero hides everything
  // below it. Disabled widgets are passed over.
  float alpha = 1.0f;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    for (const UIWidget* widget : t->gameObject().GetComponents<UIWidget>()) {
      if (widget->enabled()) alpha *= widget->alpha();
    }
  }
  return alpha;
}

}  // namespace

void UIInteractive::SetPressAreaEnabled(bool enabled) {
  // Each component has its own copy of the flag, so all of them are written to keep the object's
  // components in agreement.
  for (UIInteractive* c : gameObject().GetComponents<UIInteractive>()) c->press_area_enabled_ = enabled;
}

UIWidget* UIInteractive::widget() const { return gameObject().GetComponent<UIWidget>(); }

UIRect UIInteractive::PressRect() const {
  const UIWidget* own = widget();
  // An explicit size wins even when there is a widget. With neither, the area has zero size.
  if (own && !press_area_size_) return own->WorldRect();
  const Vector2 size = press_area_size_.value_or(Vector2{0.0f, 0.0f});
  Vector3 position = transform().position();
  Vector3 scale = transform().lossyScale();
  if (const UIRoot* root = gameObject().GetComponentInParent<UIRoot>()) {
    position = root->transform().InverseTransformPoint(position);
    const Vector3 root_scale = root->transform().lossyScale();
    // Takes the root's scale out: a world scale of 0.02 under a root of 0.01 leaves 2, so a width
    // of 100 becomes 200. A zero root scale is not divided by.
    if (root_scale.x != 0.0f) scale.x /= root_scale.x;
    if (root_scale.y != 0.0f) scale.y /= root_scale.y;
  }
  // A mirrored object has a negative scale; the absolute value keeps the width and height
  // positive.
  return UIRect::FromCenter({position.x, position.y}, size.x * std::abs(scale.x),
                            size.y * std::abs(scale.y));
}

UIWidget::DrawKey UIInteractive::PressKey() const {
  const UIRoot* root = gameObject().GetComponentInParent<UIRoot>();
  if (!root) return {};
  // Walks the whole interface to find this one object, so the cost of a call grows with the tree.
  std::vector<UITreeNode> nodes;
  WalkInterface(*root, nodes);
  for (const UITreeNode& node : nodes) {
    if (node.object != &gameObject()) continue;
    const UIWidget* own = widget();
    return own ? node.KeyOf(*own) : node.Key();
  }
  return {};
}

bool UIInteractive::CanTakePress() const {
  if (!isActiveAndEnabled() || !press_area_enabled_ || !AcceptsPresses()) return false;
  const UIRoot* root = gameObject().GetComponentInParent<UIRoot>();
  if (!root || !root->isActiveAndEnabled()) return false;
  const UIWidget* own = widget();
  // AlphaFrom skips disabled widgets, so a disabled own widget has to be refused here.
  if (own && !own->enabled()) return false;
  return AlphaFrom(gameObject()) > 0.0f;
}

// Overrides must call this, as UIButton and UIInput do, or pressed() goes stale.
void UIInteractive::OnPress(bool pressed, Vector2 /*point*/) { pressed_ = pressed; }

}  // namespace platform
