#pragma once
// Draws the widget tree over the 3D picture.
namespace platform {

class FontLibrary;
class TextureCache;
class World;

class UiRenderer {
 public:
  UiRenderer(FontLibrary& fonts, TextureCache& textures);
  void Draw(World& world, int width, int height);

 private:
  FontLibrary& fonts_;
  TextureCache& textures_;
};

}  // namespace platform
