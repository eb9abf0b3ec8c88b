/*
 * Keeps mesh data consistent and decides when a renderer shares a material or owns a copy. Mesh
 * checks its indices before computing normals from them. Renderer keeps its materials in slots,
 * and own_copy_ tells whether slot 0 is private to it.
 */
#include "platform/runtime/render.h"

namespace platform {

void Mesh::Clear() {
  vertices.clear();
  normals.clear();
  uv.clear();
  triangles.clear();
  subMeshes.clear();
  ++revision;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::Zero());
  // Must precede the indexing below; an invalid mesh is left with one zero normal per vertex.
  if (!IsValid()) return;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    auto a = static_cast<size_t>(triangles[i]);
    auto b = static_cast<size_t>(triangles[i + 1]);
    auto c = static_cast<size_t>(triangles[i + 2]);
    // Clockwise winding faces the viewer in a left-handed frame.
    Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product is twice the triangle's area long, so larger faces weigh more in the sum.
    normals[a] += face;
    normals[b] += face;
    normals[c] += face;
  }
  for (Vector3& n : normals) n = n.Normalized();
}

bool Mesh::IsValid() const {
  const auto valid_list = [&](const std::vector<int>& list) {
    if (list.size() % 3 != 0) return false;
    for (int index : list) {
      if (index < 0 || static_cast<size_t>(index) >= vertices.size()) return false;
    }
    return true;
  };
  if (!valid_list(triangles)) return false;
  for (const std::vector<int>& list : subMeshes) {
    if (!valid_list(list)) return false;
  }
  return true;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
  own_copy_ = false;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  own_copy_ = false;
}

Material& Renderer::material() {
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>());
    own_copy_ = true;
  } else if (!own_copy_) {
    // Copies slot 0 only, and once: later calls return the same copy until a setter clears
    // own_copy_.
    materials_.front() = std::make_shared<Material>(*materials_.front());
    own_copy_ = true;
  }
  return *materials_.front();
}

}  // namespace platform
