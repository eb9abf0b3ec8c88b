#include "board/piece_meshes.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/mesh_shapes.h"
#include "platform/runtime/device_context.h"

using board_mesh::ProfilePoint;
using platform::Mesh;
using platform::Vector2;
using platform::Vector3;

namespace piece_meshes {
namespace {

constexpr int kRoundSegments = 28;

struct Cache {
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
};

Cache& Meshes() { return platform::ClassState<Cache>(); }

// Every piece stands on the same foot: a wide disc, a bevelled plinth and a
// collar, so the pieces read as one set; the collar carries the trim.
std::vector<ProfilePoint> Foot(float collar_height) {
  return {{0.00f, 0.00f}, {0.34f, 0.00f}, {0.34f, 0.05f}, {0.31f, 0.08f}, {0.27f, 0.10f, true},
          {0.27f, 0.13f}, {0.22f, 0.15f}, {0.17f, collar_height}};
}

std::vector<ProfilePoint> With(std::vector<ProfilePoint> base, std::initializer_list<ProfilePoint> more) {
  base.insert(base.end(), more);
  return base;
}

Mesh Pawn() {
  // A plain foot, a short stem, a collar and a round head.
  std::vector<ProfilePoint> p = {{0.00f, 0.00f}, {0.29f, 0.00f}, {0.29f, 0.05f}, {0.24f, 0.09f},
                                 {0.14f, 0.20f}, {0.19f, 0.24f}, {0.19f, 0.26f}, {0.10f, 0.29f}};
  for (int i = 0; i <= 8; ++i) {
    const float a = -1.2f + 2.77f * static_cast<float>(i) / 8.0f;  // from below the equator to the top
    p.push_back({0.13f * std::cos(a), 0.40f + 0.13f * std::sin(a)});
  }
  p.push_back({0.0f, 0.53f});
  return board_mesh::Lathe(p, kRoundSegments);
}

Mesh Rook() {
  // A stout tower whose top is a hollow crown with four merlons.
  Mesh mesh = board_mesh::Lathe(With(Foot(0.20f), {{0.19f, 0.46f}, {0.25f, 0.50f, true}, {0.25f, 0.54f},
                                                   {0.25f, 0.62f}, {0.18f, 0.62f}, {0.18f, 0.57f},
                                                   {0.00f, 0.57f}}),
                                kRoundSegments);
  const Mesh merlon = board_mesh::Slab({0.11f, 0.08f, 0.11f}, 0.01f);
  for (const Vector3 at : {Vector3{0.19f, 0.66f, 0}, Vector3{-0.19f, 0.66f, 0}, Vector3{0, 0.66f, 0.19f},
                           Vector3{0, 0.66f, -0.19f}}) {
    board_mesh::Append(mesh, merlon, at, true);
  }
  return mesh;
}

Mesh Bishop() {
  // A slender body under a pointed mitre with a small ball on top.
  std::vector<ProfilePoint> p = With(Foot(0.22f), {{0.10f, 0.44f}, {0.17f, 0.47f, true}, {0.17f, 0.50f},
                                                   {0.11f, 0.52f}});
  for (int i = 0; i <= 8; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    p.push_back({0.16f * std::sin(0.3f + 2.5f * t) * (1.0f - 0.6f * t), 0.55f + 0.22f * t});
  }
  p.push_back({0.04f, 0.78f, true});
  p.push_back({0.06f, 0.81f});
  p.push_back({0.04f, 0.84f});
  p.push_back({0.00f, 0.85f});
  return board_mesh::Lathe(p, kRoundSegments);
}

Mesh Queen() {
  // A tall waist opening into a flared crown with a ball on top.
  return board_mesh::Lathe(With(Foot(0.24f), {{0.11f, 0.58f}, {0.18f, 0.62f, true}, {0.18f, 0.65f},
                                             {0.12f, 0.67f}, {0.22f, 0.84f, true}, {0.20f, 0.86f},
                                             {0.12f, 0.84f}, {0.07f, 0.88f}, {0.07f, 0.91f}, {0.05f, 0.94f},
                                             {0.00f, 0.95f}}),
                           kRoundSegments);
}

Mesh King() {
  // The tallest piece: a straight crown topped by a cross.
  Mesh mesh = board_mesh::Lathe(With(Foot(0.25f), {{0.12f, 0.62f}, {0.19f, 0.66f, true}, {0.19f, 0.69f},
                                                  {0.13f, 0.71f}, {0.20f, 0.86f, true}, {0.20f, 0.89f},
                                                  {0.00f, 0.92f}}),
                                kRoundSegments);
  board_mesh::Append(mesh, board_mesh::Slab({0.06f, 0.22f, 0.06f}, 0.008f), {0, 1.02f, 0}, true);
  board_mesh::Append(mesh, board_mesh::Slab({0.18f, 0.06f, 0.06f}, 0.008f), {0, 1.05f, 0}, true);
  return mesh;
}

// The knight's head seen from the side, muzzle toward -x, ears up.
const std::vector<Vector2>& KnightOutline() {
  static const std::vector<Vector2> outline = {
      {0.20f, 0.00f},  {0.16f, 0.16f},  {0.17f, 0.32f},  {0.14f, 0.48f},  {0.06f, 0.60f},
      {0.03f, 0.70f},  {-0.01f, 0.62f}, {-0.08f, 0.58f}, {-0.18f, 0.50f}, {-0.25f, 0.40f},
      {-0.24f, 0.34f}, {-0.17f, 0.33f}, {-0.08f, 0.36f}, {-0.05f, 0.30f}, {-0.12f, 0.16f},
      {-0.16f, 0.00f}};
  return outline;
}

Mesh Knight() {
  Mesh mesh = board_mesh::Lathe(Foot(0.16f), kRoundSegments);
  Mesh head = board_mesh::Extrude(KnightOutline(), 0.20f, 0.035f);
  // Outline drawn in x-y with the muzzle toward -x; the piece faces -z.
  board_mesh::MapPoints(head, [](Vector3 p) { return Vector3{p.z, p.y, p.x}; });
  board_mesh::Append(mesh, head, {0, 0.14f, 0});
  // A mane ridge along the back of the neck, in the trim.
  Mesh mane = board_mesh::Slab({0.05f, 0.40f, 0.05f}, 0.01f);
  board_mesh::MapPoints(mane, [](Vector3 p) { return Vector3{p.x, p.y + 0.2f * p.z, p.z - 0.25f * p.y}; });
  board_mesh::Append(mesh, mane, {0, 0.60f, 0.12f}, true);
  return mesh;
}

Mesh IconMesh() { return board_mesh::FlatQuad(0.92f, 0.92f); }
Mesh ShadowMesh() { return board_mesh::FlatRing(0.0f, 0.42f, 20); }

Mesh (*BuilderFor(char letter))() {
  switch (letter) {
    case 'K': return King;
    case 'Q': return Queen;
    case 'R': return Rook;
    case 'B': return Bishop;
    case 'N': return Knight;
    case 'P': return Pawn;
    default: return nullptr;
  }
}

}  // namespace

std::shared_ptr<Mesh> Shared(std::string_view name, Mesh (*build)()) {
  Cache& cache = Meshes();
  auto it = cache.meshes.find(name);
  if (it != cache.meshes.end()) return it->second;
  auto mesh = std::make_shared<Mesh>(build());
  mesh->name = std::string(name);
  cache.meshes.emplace(std::string(name), mesh);
  return mesh;
}

std::shared_ptr<Mesh> Model(char letter) {
  Mesh (*build)() = BuilderFor(letter);
  if (build == nullptr) return nullptr;
  return Shared(std::string("piece_") + letter, build);
}

std::shared_ptr<Mesh> Icon() { return Shared("piece_icon", IconMesh); }
std::shared_ptr<Mesh> Shadow() { return Shared("piece_shadow", ShadowMesh); }

}  // namespace piece_meshes
