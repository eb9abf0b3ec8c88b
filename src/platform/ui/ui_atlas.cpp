#include "platform/ui/ui_atlas.h"

#include <algorithm>

#include "platform/ui/ui_state.h"

namespace platform {

UIAtlas& UIAtlas::Register(std::string name, std::vector<std::string> sprite_names,
                           std::string image) {
  auto& atlases = UI().atlases;
  auto it = atlases.find(name);
  if (it == atlases.end()) {
    it = atlases.emplace(name, std::make_unique<UIAtlas>(name)).first;
  }
  // A known name keeps its UIAtlas object and only has its contents replaced, so pointers from
  // Find stay good across a second registration.
  UIAtlas& atlas = *it->second;
  atlas.sprite_names_ = std::move(sprite_names);
  atlas.image_ = std::move(image);
  atlas.uvs_.clear();
  atlas.glyphs_.clear();
  atlas.stand_in_.clear();
  return atlas;
}

UIAtlas* UIAtlas::Find(std::string_view name) {
  auto& atlases = UI().atlases;
  auto it = atlases.find(name);
  return it == atlases.end() ? nullptr : it->second.get();
}

bool UIAtlas::HasSprite(std::string_view sprite_name) const {
  return std::find(sprite_names_.begin(), sprite_names_.end(), sprite_name) != sprite_names_.end();
}

UIRect UIAtlas::SpriteUV(std::string_view sprite_name) const {
  auto it = uvs_.find(sprite_name);
  return it == uvs_.end() ? UIRect{0.0f, 0.0f, 1.0f, 1.0f} : it->second;
}

void UIAtlas::SetSpriteUV(const std::string& sprite_name, UIRect uv) { uvs_[sprite_name] = uv; }

char32_t UIAtlas::SpriteGlyph(std::string_view sprite_name) const {
  auto it = glyphs_.find(sprite_name);
  return it == glyphs_.end() ? 0 : it->second;
}

void UIAtlas::SetSpriteGlyph(const std::string& sprite_name, char32_t code_point) { glyphs_[sprite_name] = code_point; }

std::string_view UIAtlas::PictureOf(std::string_view sprite_name) const {
  if (HasSprite(sprite_name) || stand_in_.empty() || !HasSprite(stand_in_)) return sprite_name;
  return stand_in_;
}

bool UIAtlas::HasPicture(std::string_view sprite_name) const {
  return HasSprite(sprite_name) && (SpriteGlyph(sprite_name) != 0 || hasImage());
}

}  // namespace platform
