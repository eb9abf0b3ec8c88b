#pragma once
// A widget that shows one sprite of an atlas (a part of its image or an icon
// glyph), tinted by its colour; drawn as a flat rectangle in its colour when the
// atlas has no picture for the sprite.
#include <string>
#include <string_view>

#include "platform/ui/ui_widget.h"

namespace platform {

class UIAtlas;

class UISprite : public UIWidget {
 public:
  UIAtlas* atlas() const { return atlas_; }
  void SetAtlas(UIAtlas* atlas) { atlas_ = atlas; }
  // The registered atlas of this name; a name not registered leaves no atlas
  // and logs a warning.
  void SetAtlas(std::string_view atlas_name);

  const std::string& spriteName() const { return sprite_name_; }
  void SetSpriteName(std::string sprite_name) { sprite_name_ = std::move(sprite_name); }

  // The part shown, 0..1 from the left edge (clamped).
  float fillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);

  // The atlas holds the sprite and has a picture for it.
  bool HasImage() const;

 private:
  UIAtlas* atlas_ = nullptr;
  std::string sprite_name_;
  float fill_amount_ = 1.0f;
};

}  // namespace platform
