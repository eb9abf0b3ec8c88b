#pragma once
// An OpenGL texture made from an SDL surface, with the image's bottom row as
// v = 0, as mesh uv and the interface's quads expect.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <memory>

namespace platform {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class GlTexture {
 public:
  GlTexture() = default;
  explicit GlTexture(SDL_Surface* surface, bool repeat = true) { Upload(surface, repeat); }
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  // Replaces the image; false for a surface that cannot be converted. Repeating
  // textures tile under a material's texture scale; text is clamped at its edges.
  bool Upload(SDL_Surface* surface, bool repeat = true);
  bool valid() const { return id_ != 0; }
  GLuint id() const { return id_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
