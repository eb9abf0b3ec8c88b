#pragma once
// What the two cross-promotion carousels share: a strip of three pages, each a
// page width apart, slid sideways, with three dots of which one marks the page
// shown.
#include <array>

#include "platform/core/color.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class GameObject;
class UISprite;
}  // namespace platform

namespace carousel {

inline constexpr int kPages = 3;
// The strip's offset, in interface units, of page 0; page 1 stands at 0, page 2
// at minus this.
inline constexpr float kPageWidth = 892.0f;
inline constexpr platform::Color kDotGray{0.5f, 0.5f, 0.5f, 1.0f};

using Dots = std::array<platform::WeakRef<platform::UISprite>, kPages>;

// The page's dot takes the marked colour, the others white.
void MarkPage(const Dots& dots, int page, platform::Color marked);
// The strip's local position becomes (x, 0, 0).
void PlaceStrip(const platform::WeakRef<platform::GameObject>& content, float x);

}  // namespace carousel
