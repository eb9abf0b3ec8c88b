#pragma once
// A named set of sprites cut from one image. Atlases are registered at run time on
// the current device (the scene set-up does it) and found by name. An atlas with no
// image still lists its sprite names; its sprites are drawn as flat rectangles.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui_rect.h"

namespace platform {

class UIAtlas {
 public:
  // Registers (or replaces the sprites and image of) the atlas of this name on
  // the current device. image is a resource name; empty for none.
  static UIAtlas& Register(std::string name, std::vector<std::string> sprite_names,
                           std::string image = "");
  static UIAtlas* Find(std::string_view name);

  const std::string& name() const { return name_; }
  const std::string& image() const { return image_; }
  bool hasImage() const { return !image_.empty(); }
  // Sprite names in the order they were given.
  const std::vector<std::string>& spriteNames() const { return sprite_names_; }
  bool HasSprite(std::string_view sprite_name) const;
  // The sprite's part of the image in 0..1 texture coordinates; the whole image
  // when none was set.
  UIRect SpriteUV(std::string_view sprite_name) const;
  void SetSpriteUV(const std::string& sprite_name, UIRect uv);

  explicit UIAtlas(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
  std::string image_;
  std::vector<std::string> sprite_names_;
  std::map<std::string, UIRect, std::less<>> uvs_;
};

}  // namespace platform
