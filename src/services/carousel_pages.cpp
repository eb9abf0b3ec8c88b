/*
 * Updates the dots and the strip position of a carousel, passing over objects that no longer
 * exist.
 */
#include "services/carousel_pages.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_sprite.h"

namespace carousel {

// A page outside 0 to 2 matches no dot, so all of them turn white.
void MarkPage(const Dots& dots, int page, platform::Color marked) {
  for (int i = 0; i < kPages; ++i) {
    if (platform::UISprite* dot = dots[static_cast<size_t>(i)].get()) {
      dot->SetColor(i == page ? marked : platform::Color::White());
    }
  }
}

void PlaceStrip(const platform::WeakRef<platform::GameObject>& content, float x) {
  if (platform::GameObject* strip = content.get()) strip->transform().SetLocalPosition({x, 0.0f, 0.0f});
}

}  // namespace carousel
