#pragma once
// Draws one frame of a device into the current OpenGL context: the clear colour,
// the cameras' 3D views, then the interface on top. The 3D picture is kept in an
// off-screen buffer and drawn again only where something in it changed, so a
// ticking clock label costs a copy and the interface, not the whole board, and a
// sliding piece the pixels around it. Holds
// every GPU resource the drawing needs, so it must live and die while its context
// is current.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/font_library.h"
#include "platform/render/gl_texture.h"
#include "platform/render/mesh_buffers.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/render/ui_renderer.h"

namespace platform {

class World;

class FrameRenderer {
 public:
  // The colour where nothing is drawn.
  static constexpr float kClear[3] = {0.10f, 0.11f, 0.14f};

  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;
  // Draws the frame, unless it would show exactly what the last drawn one showed
  // (and force is off); true when it drew.
  bool Draw(World& world, int width, int height, bool force = false);
  // Draws the last frame again from its kept 3D picture and interface, with or
  // without the labels' text.
  void Redraw(int width, int height, bool with_labels);
  // The picture last drawn, top row first.
  SurfacePtr ReadPixels(int width, int height) const;

  FontLibrary& fonts() { return fonts_; }
  // Frames drawn since start (frames that showed nothing new are not counted).
  int64_t framesDrawn() const { return frames_drawn_; }
  // Frames whose 3D picture was drawn anew (in whole or in part).
  int64_t scenesDrawn() const { return scenes_drawn_; }
  // The pixels of the 3D picture drawn anew, over all frames.
  int64_t scenePixelsDrawn() const { return scene_pixels_drawn_; }
  const MeshBuffers& meshes() const { return meshes_; }
  const SceneRenderer& scene() const { return scene_; }
  const UiRenderer& ui() const { return ui_; }

 private:
  FontLibrary fonts_;
  TextureCache textures_;
  MeshBuffers meshes_;
  SceneRenderer scene_;
  UiRenderer ui_;
  // Makes the off-screen buffer match the viewport; true when it was remade.
  bool EnsureSceneBuffer(int width, int height);
  void DrawKeptScene(int width, int height);

  GLuint scene_buffer_ = 0;
  GLuint scene_storage_[2] = {0, 0};  // colour, depth
  int buffer_width_ = 0, buffer_height_ = 0;
  uint64_t scene_signature_ = 0, ui_signature_ = 0;
  bool drawn_ = false;
  int64_t frames_drawn_ = 0;
  int64_t scenes_drawn_ = 0;
  int64_t scene_pixels_drawn_ = 0;
};

// Writes an image as a PNG file; false (and a log line) when it cannot.
bool SavePng(SDL_Surface* image, const std::string& path);

}  // namespace platform
