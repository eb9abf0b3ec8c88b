/*
 * Keeps covers stretched over the whole interface and holds placed relative to its edges. The size
 * comes from the UIRoot on the same object, and a change in it triggers a new fit.
 */
#include "game_screen/hud_screen_fit.h"

#include <cmath>

#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

void HudScreenFit::Start() { Fit(); }

void HudScreenFit::LateUpdate() {
  const platform::Vector2 size = InterfaceSizeOf(gameObject());
  // Exact comparison is enough, since fitted_size_ holds an unrounded result of the same function.
  if (size.x != fitted_size_.x || size.y != fitted_size_.y) Fit();
}

void HudScreenFit::Fit() {
  fitted_size_ = InterfaceSizeOf(gameObject());
  // Rounded up, so no line of the screen stays uncovered.
  const int width = static_cast<int>(std::ceil(fitted_size_.x));
  const int height = static_cast<int>(std::ceil(fitted_size_.y));
  for (const Widget& cover : covers) {
    if (platform::GameObject* object = cover.get()) {
      if (auto* sprite = object->GetComponent<platform::UISprite>()) sprite->SetSize(width, height);
    }
  }
  for (const EdgeHold& hold : holds) {
    platform::GameObject* object = hold.widget.get();
    if (object == nullptr) continue;
    platform::Transform& t = object->transform();
    const platform::Vector2 at = EdgePoint(fitted_size_, hold.edge, hold.offset);
    t.SetLocalPosition(platform::Vector3{at.x, at.y, t.localPosition().z});
  }
}

// Coordinates start at the centre, so edge 1 is half the size away: width 1280 with offset -20
// gives x 620, and edge 0 gives just the offset.
platform::Vector2 HudScreenFit::EdgePoint(platform::Vector2 interface_size, platform::Vector2 edge,
                                          platform::Vector2 offset) {
  return {edge.x * interface_size.x * 0.5f + offset.x, edge.y * interface_size.y * 0.5f + offset.y};
}

platform::Vector2 HudScreenFit::InterfaceSizeOf(const platform::GameObject& root_object) {
  const auto* root = root_object.GetComponent<platform::UIRoot>();
  // Without a UIRoot the size is zero: covers are set to 0 by 0 and holds sit at their bare
  // offsets.
  if (root == nullptr) return {0.0f, 0.0f};
  return {root->activeWidth(), root->activeHeight()};
}
