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
