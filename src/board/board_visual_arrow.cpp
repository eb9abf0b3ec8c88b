// The last-move arrow: a flat strip from the sliding piece back to the square
// it came from, drawn on one of two holders. Each holder keeps one mesh that is
// rewritten in place as the piece moves.
#include "board/board_visual.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kShownAlpha = 0.9f;

platform::MeshRenderer* RendererOf(const platform::WeakRef<GameObject>& holder) {
  GameObject* object = holder.get();
  return object != nullptr ? object->GetComponent<platform::MeshRenderer>() : nullptr;
}

}  // namespace

// Hides one holder's arrow by disabling its renderer. Mesh and holder stay, and the three-argument
// overload enables the renderer again. An index outside moveMarker is ignored.
void BoardVisual::MoveMarker(int side) {
  if (side < 0 || side >= static_cast<int>(moveMarker.size())) return;
  if (platform::MeshRenderer* renderer = RendererOf(moveMarker[static_cast<size_t>(side)])) {
    renderer->SetEnabled(false);
  }
}

// Builds a holder's mesh on first use with the data that stays the same from move to move, leaving
// the vertices to the caller. The index is not checked here, so it must already be in range.
std::shared_ptr<platform::Mesh>& BoardVisual::ArrowMesh(int holder) {
  std::shared_ptr<platform::Mesh>& mesh = arrow_meshes_[static_cast<size_t>(holder)];
  if (!mesh) {
    mesh = std::make_shared<platform::Mesh>();
    mesh->name = "move_arrow";
    mesh->triangles = {0, 2, 1, 2, 3, 1};
    mesh->normals.assign(4, Vector3{0, 0, -1});
    // Relies on the vertex order MoveMarker writes, two corners at the start and then two at the
    // target, so u runs from 1 at the start to 0 at the target.
    mesh->uv = {Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 0}, Vector2{0, 1}};
  }
  return mesh;
}

void BoardVisual::MoveMarker(Vector3 pos_from, Vector3 pos_to, int side) {
  if (side < 0 || side >= static_cast<int>(moveMarker.size())) return;
  GameObject* holder = moveMarker[static_cast<size_t>(side)].get();
  platform::MeshRenderer* renderer = RendererOf(moveMarker[static_cast<size_t>(side)]);
  if (holder == nullptr || renderer == nullptr) return;
  std::shared_ptr<platform::Mesh>& mesh = ArrowMesh(side);
  auto* filter = holder->GetComponent<platform::MeshFilter>();
  if (filter == nullptr) filter = &holder->AddComponent<platform::MeshFilter>();
  filter->mesh = mesh;
  renderer->SetEnabled(true);

  const float length = Vector3::Distance(pos_from, pos_to);
  // Tiles the texture by length so its pattern does not stretch: with a moveMarker_scale of 0.5, a
  // length of 4 gives 2 repeats.
  renderer->material().mainTextureScale = {length * moveMarker_scale, 1.0f};
  for (size_t i = 0; i < moveMarker.size(); ++i) {
    if (platform::MeshRenderer* r = RendererOf(moveMarker[i])) {
      r->material().color.a = static_cast<int>(i) == side ? kShownAlpha : 0.0f;
    }
  }
  // Equal positions give no direction, so Forward is used instead of dividing by zero.
  const Vector3 along = length > 0.0f ? (pos_to - pos_from) / length : Vector3::Forward();
  // The sideways offset goes to both sides of the line, so the strip is twice moveMarker_wight
  // wide.
  const Vector3 d = Vector3::Cross(along, Vector3::Up()).Normalized() * moveMarker_wight;
  const auto flat = [](Vector3 p) { return Vector3{p.x, 0.0f, p.z}; };
  mesh->vertices = {flat(pos_from + d), flat(pos_from - d), flat(pos_to + d), flat(pos_to - d)};
  ++mesh->revision;
}
