#pragma once
// Draws the widget tree over the 3D picture, in the kit's drawing order: sprites
// as quads of their atlas image (flat rectangles in their colour without one),
// cut by their fill amount, icon sprites as their glyph tinted by the sprite's
// colour, and labels as text images. A label's image is made
// when its text, size, colour or outline is first seen and reused while they stay
// the same; fading a label only changes the alpha it is drawn with.
#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/gl_program.h"
#include "platform/render/gl_texture.h"
#include "platform/render/text_rasterizer.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class FontLibrary;
class TextureCache;
class UIRoot;

class UiRenderer {
 public:
  // Label and icon images not drawn for this many frames are released.
  static constexpr int kKeepUnusedFrames = 120;

  UiRenderer(FontLibrary& fonts, TextureCache& textures);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Gathers the widget tree for a viewport of the given pixel size and returns a
  // signature of everything it shows.
  uint64_t Prepare(int width, int height);
  // Draws what Prepare gathered.
  void Draw();
  // Off: the labels are left out (a picture of everything but the text).
  void SetDrawLabels(bool on) { draw_labels_ = on; }
  // Label and icon images made since start: a label that does not change makes one.
  size_t textRasterizations() const { return rasterizations_; }

 private:
  bool draw_labels_ = true;
  struct TextImage {
    std::unique_ptr<GlTexture> texture;
    int64_t last_used = 0;
  };
  void DrawSprite(const UIDrawItem& item, const UIRoot& root);
  void DrawLabel(const UIDrawItem& item, const UIRoot& root);
  // A glyph as large as the box's shorter side, centred in it (screen pixels).
  void DrawIcon(UIRect box, char32_t glyph, Color tint);
  // A quad over screen pixels with a part of a texture, tinted.
  void DrawQuad(UIRect pixels, UIRect uv, GLuint texture, Color tint);
  const GlTexture* TextFor(const UIDrawItem& item, int pixel_size);
  // The label or icon image of a key, made the first time it is asked for and
  // kept while it is drawn; null when it cannot be made.
  const GlTexture* CachedImage(const std::string& key, const std::function<SurfacePtr()>& make);

  FontLibrary& fonts_;
  TextureCache& textures_;
  GlProgram program_;
  std::vector<UIDrawItem> items_;
  int width_ = 0, height_ = 0;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  std::unordered_map<std::string, TextImage> text_images_;
  int64_t frame_ = 0;
  size_t rasterizations_ = 0;
};

// The key of a label's image: everything that changes its pixels (not its alpha).
std::string TextImageKey(const UIDrawItem& item, int pixel_size);

}  // namespace platform
