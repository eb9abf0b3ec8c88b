/*
 * Holds two pictures keyed by part: Compare fills the pending one and diffs it against the drawn
 * one, and Drawn swaps it in, so repeated Compare calls keep measuring against the same drawn
 * picture.
 */
#include "platform/render/scene_damage.h"

namespace platform {

PixelRect SceneDamage::Compare(uint64_t views_signature, const PixelRect& viewport, const std::vector<Part>& parts) {
  compared_.clear();
  compared_views_ = views_signature;
  compared_viewport_ = viewport;
  for (const Part& part : parts) compared_[part.key] = {part.signature, part.bounds.Intersected(viewport)};
  if (!has_picture_ || views_signature != drawn_views_ || !(viewport == drawn_viewport_)) return viewport;
  PixelRect damage;
  for (const auto& [key, now] : compared_) {
    auto before = drawn_.find(key);
    if (before == drawn_.end()) {
      damage = damage.United(now.bounds);
    } else if (before->second.signature != now.signature || !(before->second.bounds == now.bounds)) {
      // The old bounds count too, since the pixels a part left must be repainted.
      damage = damage.United(now.bounds).United(before->second.bounds);
    }
  }
  for (const auto& [key, before] : drawn_) {
    if (!compared_.count(key)) damage = damage.United(before.bounds);
  }
  return damage;
}

// Call once per Compare; a second call would swap the older parts back.
void SceneDamage::Drawn() {
  drawn_.swap(compared_);
  drawn_views_ = compared_views_;
  drawn_viewport_ = compared_viewport_;
  has_picture_ = true;
}

}  // namespace platform
