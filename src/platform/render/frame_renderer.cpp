#include "platform/render/frame_renderer.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <vector>

#include "platform/core/log.h"

namespace platform {

FrameRenderer::FrameRenderer() : textures_(fonts_), scene_(meshes_, textures_), ui_(fonts_, textures_) {}

bool FrameRenderer::Draw(World& world, int width, int height, bool force) {
  meshes_.BeginFrame();
  const uint64_t signature = scene_.Prepare(world, width, height) * 31 + ui_.Prepare(width, height);
  if (drawn_ && !force && signature == last_signature_) return false;
  last_signature_ = signature;
  drawn_ = true;
  ++frames_drawn_;
  glViewport(0, 0, width, height);
  glDepthMask(GL_TRUE);
  glClearColor(kClear[0], kClear[1], kClear[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scene_.Draw();
  ui_.Draw();
  meshes_.ReleaseUnused();
  return true;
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
