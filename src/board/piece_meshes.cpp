#include "board/piece_meshes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/mesh_shapes.h"
#include "platform/core/mathf.h"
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

// The bishop's mitre: an egg with a pointed top, as wide as the collar under it.
constexpr float kMitreBase = 0.53f;
constexpr float kMitreHeight = 0.29f;

float MitreRadius(float height) {
  const float t = std::clamp((height - kMitreBase) / kMitreHeight, 0.0f, 1.0f);
  return 0.17f * std::sin(0.5f + 2.55f * t) * (1.0f - 0.45f * t);
}

// The slit cut into the mitre: a thin band lying on its surface along a tilted
// plane, all the way round, so from any side it reads as a diagonal line. The
// plane rises along z, the axis a bishop's yaw on the board turns toward the
// player.
Mesh MitreSlit() {
  constexpr int kSteps = 40;
  constexpr float kCentre = kMitreBase + 0.55f * kMitreHeight, kRise = 0.55f, kHalfWidth = 0.014f;
  constexpr float kLift = 0.004f;  // off the surface, so the band is never hidden in it
  Mesh band;
  band.name = "mitre_slit";
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = 2.0f * platform::Mathf::PI * static_cast<float>(i) / kSteps;
    const float c = std::cos(angle), sn = std::sin(angle);
    float y = kCentre;
    for (int pass = 0; pass < 3; ++pass) y = kCentre + kRise * MitreRadius(y) * sn;
    for (const float edge : {-kHalfWidth, kHalfWidth}) {
      const float r = MitreRadius(y + edge) + kLift;
      const float slope = (MitreRadius(y + edge + 0.005f) - MitreRadius(y + edge - 0.005f)) / 0.01f;
      band.vertices.push_back({r * c, y + edge, r * sn});
      band.normals.push_back(Vector3{c, -slope, sn}.Normalized());
      band.uv.push_back({static_cast<float>(i) / kSteps, edge > 0.0f ? 1.0f : 0.0f});
    }
    if (i == 0) continue;
    const int v = 2 * i;
    band.triangles.insert(band.triangles.end(), {v - 2, v, v + 1, v - 2, v + 1, v - 1});
  }
  board_mesh::OrientToNormals(band);
  return band;
}

Mesh Bishop() {
  // A slender body under a tall pointed mitre with its slit, a small ball on top.
  std::vector<ProfilePoint> p = With(Foot(0.22f), {{0.10f, 0.44f}, {0.17f, 0.47f, true}, {0.17f, 0.50f},
                                                   {0.10f, 0.52f}});
  constexpr int kMitreSteps = 12;
  for (int i = 0; i <= kMitreSteps; ++i) {
    const float y = kMitreBase + kMitreHeight * static_cast<float>(i) / kMitreSteps;
    p.push_back({MitreRadius(y), y});
  }
  p.push_back({0.035f, kMitreBase + kMitreHeight + 0.01f, true});
  p.push_back({0.05f, kMitreBase + kMitreHeight + 0.035f});
  p.push_back({0.035f, kMitreBase + kMitreHeight + 0.06f});
  p.push_back({0.00f, kMitreBase + kMitreHeight + 0.07f});
  Mesh mesh = board_mesh::Lathe(p, kRoundSegments);
  board_mesh::Append(mesh, MitreSlit(), {}, true);
  return mesh;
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

constexpr float kHeadScale = 1.15f;
constexpr float kHeadDepth = 0.24f;
constexpr float kHeadBase = 0.14f;

// Thinner toward the ears and the muzzle, so that from above the head does not
// read as a box.
Vector3 TaperHead(Vector3 p) {
  const float up = std::clamp(p.y / (0.70f * kHeadScale), 0.0f, 1.0f);
  const float forward = std::clamp(-p.x / (0.25f * kHeadScale), 0.0f, 1.0f);
  return {p.x, p.y, p.z * (1.0f - 0.40f * up - 0.25f * forward)};
}

// A ridge laid along the back of the neck between two outline points, pushed
// slightly out of the head so it shows as the mane.
Mesh Mane(Vector2 lower, Vector2 upper) {
  const Vector2 a = lower * kHeadScale, b = upper * kHeadScale;
  const Vector2 along = (b - a) * (1.0f / Vector2::Distance(a, b));
  const Vector2 out{along.y, -along.x};  // away from the head, toward +x
  const Vector2 mid = (a + b) * 0.5f + out * 0.012f;
  Mesh mane = board_mesh::Slab({0.04f, Vector2::Distance(a, b), 0.07f}, 0.01f);
  board_mesh::MapPoints(mane, [&](Vector3 p) {
    const Vector2 at = mid + along * p.y + out * p.x;
    return Vector3{at.x, at.y, p.z};
  });
  return mane;
}

Mesh Knight() {
  Mesh mesh = board_mesh::Lathe(Foot(0.16f), kRoundSegments);
  std::vector<Vector2> outline = KnightOutline();
  for (Vector2& p : outline) p = p * kHeadScale;
  Mesh head = board_mesh::Extrude(outline, kHeadDepth, 0.035f);
  // The flat cheeks shade as if rounded toward the top of the head, so the
  // profile the player sees is lit rather than a dull grey plate.
  for (Vector3& n : head.normals) {
    if (std::abs(n.z) > 0.9f) n = (n + Vector3{0.0f, 0.8f, 0.0f}).Normalized();
  }
  board_mesh::MapPoints(head, TaperHead);
  board_mesh::Append(head, Mane(KnightOutline()[2], KnightOutline()[4]), {}, true);
  // Outline drawn in x-y with the muzzle toward -x; the piece faces -z, so the
  // yaw it gets on the board shows its profile to the player.
  board_mesh::MapPoints(head, [](Vector3 p) { return Vector3{p.z, p.y, p.x}; });
  board_mesh::Append(mesh, head, {0, kHeadBase, 0});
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
