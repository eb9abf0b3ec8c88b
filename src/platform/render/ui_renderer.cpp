/*
 * A frame takes two steps: Prepare stores the draw list and viewport size and hashes the items,
 * then Draw paints that stored list. Items are painted in list order without depth testing, so
 * later ones cover earlier ones. Sprites, icons and labels all end in DrawQuad, which refills one
 * small vertex buffer for each quad. Label and icon images come from CachedImage, which stamps
 * them with the frame number, and Draw releases stale ones at its end. Construction, drawing and
 * destruction need the GL context to be current.
 */
#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/color_markup.h"
#include "platform/render/frame_hash.h"
#include "platform/render/matrix4.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_widget.h"

namespace platform {
namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Multiplying by the tint lets one shader serve everything: a white texture gives a flat rectangle
// in the tint's colour, a white glyph takes the tint, and a coloured label keeps its colours under
// a white tint.
const char* const kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = uTint * texture(uTexture, vUv); }
)";

const UIRect kWholeImage{0.0f, 0.0f, 1.0f, 1.0f};

// The corners are sorted after the mapping, so the result has min below max whichever way the axes
// run on screen.
UIRect ToPixels(const UIRoot& root, UIRect rect) {
  Vector2 a = root.UIToScreen({rect.xMin, rect.yMin});
  Vector2 b = root.UIToScreen({rect.xMax, rect.yMax});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// An item without a rooted widget falls back to the first listed root. Null means that there is no
// root at all, and Draw skips the item.
const UIRoot* RootOf(const UIDrawItem& item) {
  if (item.widget) {
    if (const UIRoot* root = item.widget->root()) return root;
  }
  return UIRoot::list().empty() ? nullptr : UIRoot::list().front();
}

TextAlign AlignOf(UIAlignment a) {
  return a == UIAlignment::Left ? TextAlign::Left : a == UIAlignment::Right ? TextAlign::Right : TextAlign::Center;
}

}  // namespace

// The key has to cover whatever TextFor reads for the pixels, or a changed label would get an old
// image. The effect colour joins only when an effect is on, so changing an unused one makes no new
// image. Which effect it is stays out, because TextFor only tells None from the rest. A run
// without its own colour is marked "-".
std::string TextImageKey(const UIDrawItem& item, int pixel_size) {
  std::string key = std::to_string(pixel_size) + "|" + std::to_string(static_cast<int>(item.alignment)) + "|" +
                    HexColor(item.color) + "|";
  if (item.effectStyle != UILabelEffect::None) key += HexColor(item.effectColor);
  for (const MarkupRun& run : item.runs) {
    key += "|" + (run.color ? HexColor(*run.color) : std::string("-")) + ":" + run.text;
  }
  return key;
}

UiRenderer::UiRenderer(FontLibrary& fonts, TextureCache& textures)
    : fonts_(fonts), textures_(textures), program_(kVertexShader, kFragmentShader, "interface") {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Room for four corners of four floats each, position then texture coordinate. DrawQuad fills it
  // later.
  glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  // This call records the buffer bound at that moment, so vbo_ must be bound before it. The stride
  // is one corner, and the texture coordinate starts two floats in.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

uint64_t UiRenderer::Prepare(int width, int height) {
  width_ = width;
  height_ = height;
  items_ = BuildDrawList();
  FrameHash hash;
  for (const UIDrawItem& item : items_) {
    hash.Add(static_cast<int>(item.kind)).Add(item.rect.xMin).Add(item.rect.yMin).Add(item.rect.xMax).Add(item.rect.yMax);
    hash.Add(item.color).Add(std::string_view(item.spriteName)).Add(item.fillAmount).Add(item.fontSize);
    // The atlas counts by its address, so equal sprite names from two atlases differ. The
    // signature is therefore only comparable within one run of the program.
    hash.Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(item.atlas)));
    hash.Add(static_cast<int>(item.alignment)).Add(static_cast<int>(item.effectStyle)).Add(item.effectColor);
    for (const MarkupRun& run : item.runs) hash.Add(std::string_view(run.text)).Add(run.color.value_or(Color::Clear()));
  }
  return hash.value();
}

void UiRenderer::Draw() {
  // Counted before anything is drawn, so that each image used below is stamped with this frame.
  ++frame_;
  const int width = width_, height = height_;
  if (!program_.valid() || width <= 0 || height <= 0) return;
  const std::vector<UIDrawItem>& items = items_;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  Matrix4 projection = Matrix4::PixelOrtho(static_cast<float>(width), static_cast<float>(height));
  glUniformMatrix4fv(program_.Uniform("uProjection"), 1, GL_FALSE, projection.m.data());
  glUniform1i(program_.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  for (const UIDrawItem& item : items) {
    const UIRoot* root = RootOf(item);
    // Invisible items are left out before their image is looked up, so a label faded to zero ages
    // and is released in time.
    if (!root || item.color.a <= 0.0f) continue;
    if (item.kind == UIDrawItem::Kind::Sprite) {
      DrawSprite(item, *root);
    } else {
      if (draw_labels_) DrawLabel(item, *root);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Depth writes must be on again, because glClear leaves the depth buffer alone while they are
  // masked. Depth testing and face culling stay off on return.
  glDepthMask(GL_TRUE);
  // An image last used in frame 100 survives through frame 220 and goes in frame 221. Doing this
  // after the loop keeps the textures of this frame's quads alive until they are drawn.
  std::erase_if(text_images_, [&](const auto& entry) { return frame_ - entry.second.last_used > kKeepUnusedFrames; });
}

void UiRenderer::DrawSprite(const UIDrawItem& item, const UIRoot& root) {
  UIRect pixels = ToPixels(root, item.rect);
  // The atlas may give another name for the sprite; the lookups below use that one.
  const std::string_view sprite = item.atlas ? item.atlas->PictureOf(item.spriteName) : item.spriteName;
  const bool listed = item.atlas && item.atlas->HasSprite(sprite);
  if (listed) {
    // A sprite with a glyph is drawn as an icon and returns here, so the fill amount has no effect
    // on it.
    if (const char32_t glyph = item.atlas->SpriteGlyph(sprite)) {
      DrawIcon(pixels, glyph, item.color);
      return;
    }
  }
  // An unlisted sprite or an atlas without an image falls back to the white texture and becomes a
  // flat rectangle.
  const bool has_image = listed && item.atlas->hasImage();
  UIRect uv = has_image ? item.atlas->SpriteUV(sprite) : kWholeImage;
  const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
  if (fill <= 0.0f) return;
  // Filled from the left edge: the quad and its part of the image shrink together.
  pixels.xMax = pixels.xMin + pixels.width() * fill;
  uv.xMax = uv.xMin + uv.width() * fill;
  GLuint texture = has_image ? textures_.Get(item.atlas->image()).id() : textures_.White().id();
  DrawQuad(pixels, uv, texture, item.color);
}

void UiRenderer::DrawLabel(const UIDrawItem& item, const UIRoot& root) {
  // Text is drawn at the screen's own pixel size, so it stays sharp at any scale.
  const float units_per_pixel = std::max(root.pixelSizeAdjustment(), 1e-4f);
  const int pixel_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(item.fontSize) / units_per_pixel)));
  const GlTexture* text = TextFor(item, pixel_size);
  if (!text) return;
  const UIRect box = ToPixels(root, item.rect);
  const float w = static_cast<float>(text->width()), h = static_cast<float>(text->height());
  // The box only positions the image and does not clip it: a longer text, when centred, spills
  // over both sides equally.
  float x = box.center().x - w * 0.5f;
  if (item.alignment == UIAlignment::Left) x = box.xMin;
  if (item.alignment == UIAlignment::Right) x = box.xMax - w;
  // Whole pixels, so the glyphs are not blurred between two.
  x = std::round(x);
  const float y = std::round(box.center().y - h * 0.5f);
  // The image already holds the text's colours, so the tint is white and carries only the fade.
  DrawQuad({x, y, x + w, y + h}, kWholeImage, text->id(), Color(1, 1, 1, item.color.a));
}

void UiRenderer::DrawIcon(UIRect box, char32_t glyph, Color tint) {
  // Drawn at the screen's own pixel size, as text is, so it stays sharp.
  const int pixel_size = std::max(1, static_cast<int>(std::lround(std::min(box.width(), box.height()))));
  // The prefix keeps icon keys apart from label keys, which start with a digit. The tint is left
  // out because the glyph is drawn white, so one image serves every colour.
  const std::string key = "icon|" + std::to_string(static_cast<uint32_t>(glyph)) + "|" + std::to_string(pixel_size);
  const GlTexture* image = CachedImage(key, [&] { return GlyphImage(fonts_, glyph, pixel_size); });
  if (!image) return;
  const float x = std::round(box.center().x - static_cast<float>(pixel_size) * 0.5f);
  const float y = std::round(box.center().y - static_cast<float>(pixel_size) * 0.5f);
  const float side = static_cast<float>(pixel_size);
  DrawQuad({x, y, x + side, y + side}, kWholeImage, image->id(), tint);
}

const GlTexture* UiRenderer::TextFor(const UIDrawItem& item, int pixel_size) {
  return CachedImage(TextImageKey(item, pixel_size), [&] {
    TextStyle style;
    style.pixel_size = pixel_size;
    // The image is made opaque, here and for the outline and runs below, because DrawLabel applies
    // the item's alpha. Keeping it here too would fade the text twice.
    style.color = Color(item.color.r, item.color.g, item.color.b, 1.0f);
    style.align = AlignOf(item.alignment);
    if (item.effectStyle != UILabelEffect::None) {
      style.outline = Color(item.effectColor.r, item.effectColor.g, item.effectColor.b, 1.0f);
    }
    std::vector<MarkupRun> runs = item.runs;
    for (MarkupRun& run : runs) {
      if (run.color) run.color->a = 1.0f;
    }
    return RasterizeText(fonts_, runs, style);
  });
}

const GlTexture* UiRenderer::CachedImage(const std::string& key, const std::function<SurfacePtr()>& make) {
  auto it = text_images_.find(key);
  if (it == text_images_.end()) {
    // make runs before this method returns, so the callers' lambdas may capture their locals by
    // reference.
    SurfacePtr image = make();
    ++rasterizations_;
    TextImage entry;
    if (image) entry.texture = std::make_unique<GlTexture>(image.get(), false);
    // A failed image is stored as well, with a null texture, so it is not tried again in each
    // frame. It still counts as a rasterization.
    it = text_images_.emplace(key, std::move(entry)).first;
  }
  it->second.last_used = frame_;
  // The pointer is good until the entry is erased at the end of a Draw, so callers use it at once
  // and do not keep it.
  return it->second.texture ? it->second.texture.get() : nullptr;
}

// Relies on Draw having bound the program and the vertex array. The corners run min-min, max-min,
// min-max, max-max, so the strip's two triangles share the middle two and cover the rectangle.
void UiRenderer::DrawQuad(UIRect p, UIRect uv, GLuint texture, Color tint) {
  const float vertices[16] = {p.xMin, p.yMin, uv.xMin, uv.yMin, p.xMax, p.yMin, uv.xMax, uv.yMin,
                              p.xMin, p.yMax, uv.xMin, uv.yMax, p.xMax, p.yMax, uv.xMax, uv.yMax};
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
  glUniform4f(program_.Uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace platform
