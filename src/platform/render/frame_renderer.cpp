/*
 * Draws a frame in two layers: a 3D picture kept in an off-screen buffer, and the interface drawn
 * over a copy of it. Draw first has both renderers prepare and return a signature of what they
 * would show, and compares these with the last drawn ones to decide between nothing, the interface
 * alone, or the 3D picture as well. Redraw repeats the last two steps from the state Draw left
 * behind.
 */
#include "platform/render/frame_renderer.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <vector>

#include "platform/core/log.h"

namespace platform {

// The renderers are built on the fonts, textures and meshes, so those members must stay declared
// before them; they are then also destroyed after them.
FrameRenderer::FrameRenderer() : textures_(fonts_), scene_(meshes_, textures_), ui_(fonts_, textures_) {}

FrameRenderer::~FrameRenderer() {
  if (scene_buffer_) {
    glDeleteFramebuffers(1, &scene_buffer_);
    glDeleteRenderbuffers(2, scene_storage_);
  }
}

bool FrameRenderer::EnsureSceneBuffer(int width, int height) {
  if (scene_buffer_ && width == buffer_width_ && height == buffer_height_) return false;
  // The names are made once; a later size change only gives the same renderbuffers new storage.
  if (!scene_buffer_) {
    glGenFramebuffers(1, &scene_buffer_);
    glGenRenderbuffers(2, scene_storage_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, scene_storage_[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, scene_storage_[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, scene_buffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, scene_storage_[0]);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scene_storage_[1]);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  buffer_width_ = width;
  buffer_height_ = height;
  return true;
}

bool FrameRenderer::Draw(World& world, int width, int height, bool force) {
  meshes_.BeginFrame();
  const uint64_t scene = scene_.Prepare(world, width, height);
  const uint64_t ui = ui_.Prepare(width, height);
  const bool resized = EnsureSceneBuffer(width, height);
  // New storage has undefined contents, so a resize forces the 3D picture to be drawn even when
  // its signature is unchanged.
  const bool scene_changed = !drawn_ || resized || scene != scene_signature_;
  // With force alone the kept 3D picture is still reused; only the copy and the interface are
  // drawn again.
  if (!force && !scene_changed && ui == ui_signature_) return false;
  scene_signature_ = scene;
  ui_signature_ = ui;
  drawn_ = true;
  ++frames_drawn_;
  glViewport(0, 0, width, height);
  if (scene_changed) {
    // Only the part that differs from the kept picture is cleared and drawn anew.
    const PixelRect area = resized ? PixelRect{0, 0, width, height} : scene_.damage();
    glBindFramebuffer(GL_FRAMEBUFFER, scene_buffer_);
    // glClear obeys the scissor box, so the kept pixels outside the area survive.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x0, area.y0, area.width(), area.height());
    // glClear leaves the depth buffer as it is while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    glClearColor(kClear[0], kClear[1], kClear[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene_.Draw(area);
    // Left on, the scissor would also cut the copy in DrawKeptScene down to the changed area.
    glDisable(GL_SCISSOR_TEST);
    ++scenes_drawn_;
    scene_pixels_drawn_ += static_cast<int64_t>(area.width()) * area.height();
  }
  DrawKeptScene(width, height);
  ui_.Draw();
  meshes_.ReleaseUnused();
  return true;
}

// The kept 3D picture; the interface goes over it.
void FrameRenderer::DrawKeptScene(int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_buffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles have the same size, so this copies pixel for pixel without scaling.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Reading and drawing both return to the default framebuffer, so the interface does not end up
  // in the kept picture.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameRenderer::Redraw(int width, int height, bool with_labels) {
  // Before the first Draw there is no kept picture to copy.
  if (!drawn_) return;
  glViewport(0, 0, width, height);
  DrawKeptScene(width, height);
  ui_.SetDrawLabels(with_labels);
  ui_.Draw();
  // Labels are turned on again so that the next Draw shows them.
  ui_.SetDrawLabels(true);
}

SurfacePtr FrameRenderer::ReadPixels(int width, int height) const {
  SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!image) return nullptr;
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // OpenGL reads bottom row first; images keep the top row first.
    unsigned char* dst = static_cast<unsigned char*>(image->pixels) + static_cast<size_t>(y) * image->pitch;
    // Rows swap ends: with a height of 3, image row 0 takes row 2 of the read pixels. The image's
    // pitch may be wider than a row, so the two sides step by different amounts.
    std::memcpy(dst, pixels.data() + static_cast<size_t>(height - 1 - y) * row, row);
    for (size_t x = 3; x < row; x += 4) dst[x] = 255;  // the picture is opaque
  }
  return image;
}

bool SavePng(SDL_Surface* image, const std::string& path) {
  if (!image || IMG_SavePNG(image, path.c_str()) != 0) {
    Log::Error("Screenshot not written to " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
