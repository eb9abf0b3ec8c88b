#pragma once
// Render data that the game builds and changes and a drawing host reads: meshes
// built at run time, materials with a colour and a texture scale, and renderers
// that are switched on and off. Nothing here draws.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"

namespace platform {

struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  // three vertex indices per triangle
  // Triangle lists of the second and later sub-meshes: list i is drawn with the
  // renderer's material i + 1 (sub-mesh 0, `triangles`, with material 0).
  std::vector<std::vector<int>> subMeshes;
  // Raised by code that changes the data of a mesh in place, so that a drawing
  // host knows its uploaded copy is stale.
  int revision = 0;

  void Clear();
  // Per-vertex normals averaged from the faces that share each vertex.
  void RecalculateNormals();
  // False when an index is out of range or the count is not a multiple of three.
  bool IsValid() const;
};

struct Material {
  std::string name;
  std::string shader;
  Color color = Color::White();
  std::string mainTexture;  // resource name of the texture
  Vector2 mainTextureScale = Vector2::One();
  Vector2 mainTextureOffset = Vector2::Zero();
};

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
};

// Drawn while the component is enabled on an active object.
class Renderer : public Component {
 public:
  // The first material; shared with every renderer that was given it.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own copy of its first material, made on first use, so that
  // changing it leaves other renderers alone.
  Material& material();
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  bool visible() const { return isActiveAndEnabled(); }

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool own_copy_ = false;
};

class MeshRenderer : public Renderer {};

}  // namespace platform
