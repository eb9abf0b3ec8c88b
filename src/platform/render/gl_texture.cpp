/*
 * Turns an SDL surface into an OpenGL texture. Upload converts it to RGBA bytes, reverses the row
 * order and sends the result; the destructor frees the texture.
 */
#include "platform/render/gl_texture.h"

#include <cstring>
#include <vector>

namespace platform {

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

bool GlTexture::Upload(SDL_Surface* surface, bool repeat) {
  if (!surface) return false;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return false;
  width_ = rgba->w;
  height_ = rgba->h;
  const size_t row_bytes = static_cast<size_t>(width_) * 4;
  std::vector<unsigned char> flipped(row_bytes * static_cast<size_t>(height_));
  SDL_LockSurface(rgba.get());
  for (int y = 0; y < height_; ++y) {
    // Source rows are stepped by pitch, which may include padding, while the flipped copy is
    // tightly packed.
    const auto* src = static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(flipped.data() + static_cast<size_t>(height_ - 1 - y) * row_bytes, src, row_bytes);
  }
  SDL_UnlockSurface(rgba.get());
  // A second upload reuses the name, so an id handed out earlier shows the new image.
  if (!id_) glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  // The default minifying filter needs mipmaps; none are uploaded, so without this the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return true;
}

}  // namespace platform
