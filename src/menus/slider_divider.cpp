/*
 * Fills a stepped slider with inner tick marks once, at start. The two end ticks give the line to
 * divide, and the first one also serves as the model for the copies. The end ticks need a common
 * parent, because their local positions are compared directly.
 */
#include "menus/slider_divider.h"

#include <string>

#include "platform/runtime/transform.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"

namespace {

// A new tick beside the first one, drawn like it.
platform::GameObject& CopyTick(const platform::GameObject& first, int index) {
  // Sharing the first tick's parent puts the copy in the same local space as the position it is
  // given later.
  platform::Transform* parent = first.transform().parent();
  const std::string name = first.name() + "_" + std::to_string(index);
  platform::GameObject& tick = parent ? platform::GameObject::Create(name, *parent) : platform::GameObject::Create(name);
  if (const auto* model = first.GetComponent<platform::UISprite>()) {
    auto& sprite = tick.AddComponent<platform::UISprite>();
    sprite.SetAtlas(model->atlas());
    sprite.SetSpriteName(model->spriteName());
    sprite.SetColor(model->color());
    sprite.SetDepth(model->depth());
  }
  return tick;
}

}  // namespace

void SliderDivider::Start() {
  platform::UISlider* slider = time_slider.get();
  platform::GameObject* first = time_slider_divider_0.get();
  platform::GameObject* last = time_slider_divider_1.get();
  if (!slider || !first || !last) return;
  const int steps = slider->numberOfSteps();
  // With two steps or fewer the end ticks already mark every step; this also keeps the divisor
  // steps - 1 above zero.
  if (steps - 2 <= 0) return;
  const platform::Vector3 origin = first->transform().localPosition();
  // Signed, so ticks follow the end ticks whichever way round they are placed.
  const float distance = last->transform().localPosition().x - origin.x;
  for (int i = 1; i <= steps - 2; ++i) {
    platform::GameObject& tick = CopyTick(*first, i);
    // Five steps between x = -100 and x = 100 give a distance of 200 over 4 gaps, so the three
    // copies land at -50, 0 and 50.
    tick.transform().SetLocalPosition(
        {origin.x + static_cast<float>(i) * distance / static_cast<float>(steps - 1), origin.y, origin.z});
    tick.transform().SetLocalScale(platform::Vector3::One());
    if (auto* sprite = tick.GetComponent<platform::UISprite>()) sprite->SetSize(kTickWidth, kTickHeight);
  }
}
