#pragma once
// Draws what the cameras see: every enabled mesh renderer on an active object with
// its material's colour and texture (with its scale and offset), lit by one light
// and ambient. Opaque materials first, then transparent ones back to front with
// depth writes off. Cameras draw in the order of their depth, each over the
// previous one's picture with a fresh depth buffer.
#include <vector>

#include "platform/render/gl_program.h"
#include "platform/render/matrix4.h"

namespace platform {

class Camera;
class MeshBuffers;
class MeshRenderer;
class TextureCache;
class World;
struct Material;

// Whether a material is drawn blended: a colour with alpha below one, or a shader
// named for transparency.
bool IsTransparent(const Material& material);
// Whether a material ignores the light (unlit, sprite and interface shaders).
bool IsUnlit(const Material& material);

class SceneRenderer {
 public:
  SceneRenderer(MeshBuffers& meshes, TextureCache& textures);
  // Draws every live camera's view into a viewport of the given pixel size.
  void Draw(World& world, int width, int height);
  int drawCalls() const { return draw_calls_; }

 private:
  struct Item {
    MeshRenderer* renderer;
    Matrix4 world;
    float depth;  // distance along the camera's forward, for sorting
  };
  void DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers, float aspect);
  void DrawItem(const Item& item);

  MeshBuffers& meshes_;
  TextureCache& textures_;
  GlProgram program_;
  int draw_calls_ = 0;
};

}  // namespace platform
