#pragma once
// A named set of sprites: parts cut from one image, or glyphs of the interface's
// fonts (icons). Atlases are registered at run time on the current device (the
// scene set-up does it) and found by name. An atlas knows its sprite names and
// where their pictures come from without loading any pixels; the renderer loads
// them. A sprite with neither an image part nor a glyph is drawn as a flat
// rectangle.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ui_rect.h"

namespace platform {

class UIAtlas {
 public:
  // Registers (or replaces the sprites, image, parts, glyphs and stand-in of) the atlas of
  // this name on the current device. image is a resource name or an absolute
  // file path; empty for none.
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
  // A sprite drawn as one character of the interface's fonts, white tinted by
  // the sprite's colour and sized to fit its box; 0 when the sprite has none.
  char32_t SpriteGlyph(std::string_view sprite_name) const;
  void SetSpriteGlyph(const std::string& sprite_name, char32_t code_point);
  // The sprite is listed and has a picture: a glyph, or a part of the image.
  bool HasPicture(std::string_view sprite_name) const;
  // The listed sprite whose picture a name shows: the name itself when listed,
  // else the stand-in when one is set (an unknown flag code shows the unknown
  // flag), else the name, which then has no picture.
  std::string_view PictureOf(std::string_view sprite_name) const;
  void SetStandIn(std::string sprite_name) { stand_in_ = std::move(sprite_name); }

  explicit UIAtlas(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
  std::string image_;
  std::vector<std::string> sprite_names_;
  std::map<std::string, UIRect, std::less<>> uvs_;
  std::map<std::string, char32_t, std::less<>> glyphs_;
  std::string stand_in_;
};

}  // namespace platform
