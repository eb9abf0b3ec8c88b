#include "platform/ui/ui_sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/ui/ui_atlas.h"

namespace platform {

void UISprite::SetAtlas(std::string_view atlas_name) {
  atlas_ = UIAtlas::Find(atlas_name);
  if (!atlas_) Log::Warning("no interface atlas named " + std::string(atlas_name));
}

void UISprite::SetFillAmount(float amount) {
  if (std::isnan(amount)) return;
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

bool UISprite::HasImage() const { return atlas_ && atlas_->HasPicture(atlas_->PictureOf(sprite_name_)); }

}  // namespace platform
