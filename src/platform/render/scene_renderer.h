#pragma once
// Draws what the cameras see: every enabled mesh renderer on an active object with
// its materials' colours and textures (with scale and offset), sub-mesh i with
// material i, lit by one light and ambient. Opaque materials first, nearest
// first so hidden fragments are skipped, then transparent ones back to front
// with depth writes off. Cameras draw in the order of their depth, each over the
// previous one's picture with a fresh depth buffer.
//
// Prepare gathers the frame and returns a signature of everything that shows in
// it; a frame whose signature equals the last drawn one need not be drawn again.
// It also finds the part of the screen that differs from the picture last drawn,
// so that the caller can keep that picture and draw only the damage over it.
#include <cstdint>
#include <vector>

#include "platform/render/gl_program.h"
#include "platform/render/matrix4.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/scene_damage.h"

namespace platform {

class MeshBuffers;
class Renderer;
class TextureCache;
class World;
struct GpuMesh;
struct Material;

// Whether a material is drawn blended: a colour with alpha below one, or a shader
// named for transparency.
bool IsTransparent(const Material& material);
// Whether a material ignores the light (unlit, sprite and interface shaders).
bool IsUnlit(const Material& material);

class SceneRenderer {
 public:
  SceneRenderer(MeshBuffers& meshes, TextureCache& textures);
  // Gathers every live camera's view for a viewport of the given pixel size.
  uint64_t Prepare(World& world, int width, int height);
  // Draws what Prepare gathered over the given area (the caller clips to it and
  // clears it); what lies wholly outside the area is not drawn.
  void Draw(const PixelRect& area);
  // The pixels of the frame Prepare gathered that differ from the last drawn
  // picture: the whole viewport for a first picture or after the views changed.
  const PixelRect& damage() const { return damage_; }
  int drawCalls() const { return draw_calls_; }

 private:
  struct Item {
    const Renderer* renderer;
    const GpuMesh* mesh;
    Matrix4 world;
    float depth;  // distance along the camera's forward, for sorting
    PixelRect screen;  // the pixels it may cover in any view
  };
  struct View {
    Matrix4 view_projection;
    Vector3 position, forward;
    bool orthographic;
    std::vector<Item> opaque, transparent;
  };
  void DrawView(const View& view, const PixelRect& area);
  void DrawItem(const Item& item);

  MeshBuffers& meshes_;
  TextureCache& textures_;
  GlProgram plain_, textured_;  // one shader, built without and with its texture read
  const GlProgram* in_use_ = nullptr;
  std::vector<View> views_;
  SceneDamage damage_tracker_;
  PixelRect damage_;
  int draw_calls_ = 0;
};

}  // namespace platform
