/*
 * Builds meshes from a turned profile (Lathe), an outline given thickness (Extrude, Slab) or flat
 * shapes, and can merge and reshape them. The builders add vertices with the normals they want and
 * do not care about triangle winding; OrientToNormals at the end turns each triangle to agree with
 * its normals. That pass is therefore required after building or mapping. Main triangles go to
 * mesh.triangles, and trim goes to the first submesh over the same vertices.
 */
#include "board/mesh_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/mathf.h"

using platform::Mathf;
using platform::Mesh;
using platform::Vector2;
using platform::Vector3;

namespace board_mesh {
namespace {

// A vector too short to have a direction gives zero instead of a division by almost nothing.
Vector2 Unit(Vector2 v) {
  const float length = v.Magnitude();
  return length > 1e-9f ? v / length : Vector2::Zero();
}

// Grows points, normals and uvs together, so that one index fits all three arrays.
int AddVertex(Mesh& mesh, Vector3 point, Vector3 normal, Vector2 uv) {
  mesh.vertices.push_back(point);
  mesh.normals.push_back(normal.Normalized());
  mesh.uv.push_back(uv);
  return static_cast<int>(mesh.vertices.size()) - 1;
}

// Splits along the diagonal a-c, so the corners must be given in order round the edge, not
// crosswise.
void AddQuad(std::vector<int>& list, int a, int b, int c, int d) {
  list.insert(list.end(), {a, b, c, a, c, d});
}

// A quad with one flat normal; `outward` only picks which way that normal faces.
void AddFlatQuad(Mesh& mesh, std::vector<int>& list, const Vector3 (&corners)[4], Vector3 outward,
                 const Vector2 (&uv)[4]) {
  // The four corners get vertices of their own and share none with neighbours, which keeps the
  // edges between faces sharp in shading.
  Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[3] - corners[0]).Normalized();
  if (Vector3::Dot(normal, outward) < 0.0f) normal = -normal;
  int first = -1;
  for (int i = 0; i < 4; ++i) {
    const int index = AddVertex(mesh, corners[i], normal, uv[i]);
    if (i == 0) first = index;
  }
  AddQuad(list, first, first + 1, first + 2, first + 3);
}

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The
// unit square (0,0), (1,0), (1,1), (0,1) gives 1.
float SignedArea(const std::vector<Vector2>& outline) {
  float area = 0.0f;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i];
    const Vector2 b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a.
float Cross2(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise triangle. Points on its border count as inside, so an ear that
// merely touches another corner is passed over.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross2(a, b, p) >= 0.0f && Cross2(b, c, p) >= 0.0f && Cross2(c, a, p) >= 0.0f;
}

// Ear clipping of a simple polygon given counter-clockwise; indices into it.
std::vector<int> Triangulate(const std::vector<Vector2>& ccw) {
  std::vector<int> remaining(ccw.size());
  for (size_t i = 0; i < ccw.size(); ++i) remaining[i] = static_cast<int>(i);
  std::vector<int> out;
  size_t guard = 0;
  // Each pass cuts off one corner and scans again from the start, so a simple outline of n corners
  // ends with n - 2 triangles: a six-cornered L gives 4.
  while (remaining.size() > 3 && guard++ < ccw.size() * ccw.size()) {
    const size_t n = remaining.size();
    bool clipped = false;
    for (size_t i = 0; i < n && !clipped; ++i) {
      const int ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
      const Vector2 a = ccw[ia], b = ccw[ib], c = ccw[ic];
      if (Cross2(a, b, c) <= 0.0f) continue;  // a reflex corner is no ear
      bool blocked = false;
      for (int other : remaining) {
        if (other == ia || other == ib || other == ic) continue;
        // A corner inside the candidate would be covered by the cut triangle, so this ear has to
        // wait.
        if (InsideTriangle(ccw[other], a, b, c)) blocked = true;
      }
      if (blocked) continue;
      out.insert(out.end(), {ia, ib, ic});
      remaining.erase(remaining.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) break;  // a degenerate outline: leave the rest open
  }
  if (remaining.size() == 3) out.insert(out.end(), {remaining[0], remaining[1], remaining[2]});
  return out;
}

// The outline moved inward by `amount` along the bisector of each corner.
std::vector<Vector2> Inset(const std::vector<Vector2>& ccw, float amount) {
  std::vector<Vector2> out(ccw.size());
  const size_t n = ccw.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector2 prev = ccw[(i + n - 1) % n], here = ccw[i], next = ccw[(i + 1) % n];
    const Vector2 e1 = Unit(here - prev), e2 = Unit(next - here);
    // Inward normals of a counter-clockwise outline point to the left of each edge.
    const Vector2 n1{-e1.y, e1.x}, n2{-e2.y, e2.x};
    Vector2 bisector = Unit(n1 + n2);
    // Dividing by the cosine moves each edge, not just the corner, by the amount: at a square
    // corner 0.1 / 0.707 is 0.141 along the diagonal, or 0.1 on both axes. The floor of 0.3 keeps
    // a sharp corner from shooting farther than about 3.3 times the amount.
    const float cosine = std::max(0.3f, bisector.x * n1.x + bisector.y * n1.y);
    out[i] = here + bisector * (amount / cosine);
  }
  return out;
}

void AddCap(Mesh& mesh, const std::vector<Vector2>& ccw, float z, float facing) {
  std::vector<int> ring;
  // The uv is the point's own x and y, so a texture keeps its scale whatever the outline's size.
  for (const Vector2 p : ccw) ring.push_back(AddVertex(mesh, {p.x, p.y, z}, {0, 0, facing}, {p.x, p.y}));
  for (int index : Triangulate(ccw)) mesh.triangles.push_back(ring[static_cast<size_t>(index)]);
}

// The band joining two copies of an outline at heights z0 and z1.
void AddBand(Mesh& mesh, const std::vector<Vector2>& from, float z0, const std::vector<Vector2>& to, float z1,
             float z_lean) {
  // Both outlines need the same number of corners in the same order, as corner i of one is joined
  // to corner i of the other.
  const size_t n = from.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    const Vector2 edge = Unit(from[j] - from[i]);
    // To the right of an edge is outside on a counter-clockwise outline. The lean tips the
    // direction towards the cap for bevel bands: -1 at the low end, 1 at the high end, 0 for the
    // straight wall.
    const Vector3 outward{edge.y, -edge.x, z_lean};
    const Vector3 corners[4] = {{from[i].x, from[i].y, z0}, {from[j].x, from[j].y, z0},
                                {to[j].x, to[j].y, z1}, {to[i].x, to[i].y, z1}};
    const Vector2 uv[4] = {{0, z0}, {1, z0}, {1, z1}, {0, z1}};
    AddFlatQuad(mesh, mesh.triangles, corners, outward, uv);
  }
}

}  // namespace

Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments) {
  Mesh mesh;
  mesh.name = "lathe";
  float top = 0.0f;
  for (const ProfilePoint& p : profile) top = std::max(top, p.height);
  // Heights are divided by top for the v coordinate, so a profile with no positive height uses 1
  // to avoid dividing by zero.
  if (top <= 0.0f) top = 1.0f;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const ProfilePoint a = profile[i], b = profile[i + 1];
    const float dr = b.radius - a.radius, dy = b.height - a.height;
    // Two coinciding points have no direction to take a normal from.
    if (std::abs(dr) + std::abs(dy) < 1e-6f) continue;
    // Assumes the profile runs upwards on the outside: a vertical wall (dr 0, dy 1) gets (1, 0),
    // pointing away from the axis, and a top running inwards (dr -1, dy 0) gets (0, 1), pointing
    // up.
    const Vector2 normal = Unit(Vector2{dy, -dr});
    // The first point of each pair decides where its band goes. The trim submesh is created on
    // first use.
    std::vector<int>& list = a.trim ? (mesh.subMeshes.empty() ? mesh.subMeshes.emplace_back() : mesh.subMeshes[0])
                                    : mesh.triangles;
    // Every band starts fresh vertices, so shading breaks at each profile point and stays smooth
    // only around the axis.
    const int first = static_cast<int>(mesh.vertices.size());
    // Goes one step past the last segment: the seam needs two columns at the same place, one with
    // u 0 and one with u 1.
    for (int s = 0; s <= segments; ++s) {
      const float u = static_cast<float>(s) / static_cast<float>(segments);
      const float angle = u * 2.0f * Mathf::PI;
      const float c = std::cos(angle), sn = std::sin(angle);
      const Vector3 n{normal.x * c, normal.y, normal.x * sn};
      AddVertex(mesh, {a.radius * c, a.height, a.radius * sn}, n, {u, a.height / top});
      AddVertex(mesh, {b.radius * c, b.height, b.radius * sn}, n, {u, b.height / top});
    }
    for (int s = 0; s < segments; ++s) {
      // Lower and upper points alternate, two per step, so the next column starts at v + 2.
      const int v = first + 2 * s;
      AddQuad(list, v, v + 2, v + 3, v + 1);
    }
  }
  OrientToNormals(mesh);
  return mesh;
}

Mesh Extrude(const std::vector<Vector2>& outline, float depth, float bevel) {
  Mesh mesh;
  mesh.name = "extrusion";
  if (outline.size() < 3) return mesh;
  std::vector<Vector2> ccw = outline;
  // Inset, AddBand and Triangulate all rely on counter-clockwise order, so callers may pass either
  // direction.
  if (SignedArea(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
  const float half = depth * 0.5f;
  // Limits the bevel so that some straight wall remains: a depth of 1 allows at most 0.45, leaving
  // a wall 0.1 high.
  bevel = std::clamp(bevel, 0.0f, half * 0.9f);
  if (bevel <= 0.0f) {
    AddCap(mesh, ccw, -half, -1.0f);
    AddCap(mesh, ccw, half, 1.0f);
    AddBand(mesh, ccw, -half, ccw, half, 0.0f);
  } else {
    // The caps shrink while the wall keeps the given outline, so a bevel never makes the shape
    // larger.
    const std::vector<Vector2> inner = Inset(ccw, bevel);
    AddCap(mesh, inner, -half, -1.0f);
    AddCap(mesh, inner, half, 1.0f);
    AddBand(mesh, inner, -half, ccw, -half + bevel, -1.0f);
    AddBand(mesh, ccw, -half + bevel, ccw, half - bevel, 0.0f);
    AddBand(mesh, ccw, half - bevel, inner, half, 1.0f);
  }
  OrientToNormals(mesh);
  return mesh;
}

// Swapping y and z to lay the extrusion flat mirrors the mesh and reverses its winding, which
// MapPoints puts right through OrientToNormals.
Mesh Slab(Vector3 size, float bevel) {
  const float hx = size.x * 0.5f, hz = size.z * 0.5f;
  Mesh mesh = Extrude({{-hx, -hz}, {hx, -hz}, {hx, hz}, {-hx, hz}}, size.y, bevel);
  // Extruded along z; the slab's thickness runs along y.
  MapPoints(mesh, [](Vector3 p) { return Vector3{p.x, p.z, p.y}; });
  mesh.name = "slab";
  return mesh;
}

Mesh FlatQuad(float width, float depth) {
  Mesh mesh;
  mesh.name = "quad";
  const float hx = width * 0.5f, hz = depth * 0.5f;
  const Vector3 up = Vector3::Up();
  // Both uv axes run against the positions, from (1, 1) at the low corner to (0, 0) at the high
  // one, so a texture lies turned by half a turn.
  AddVertex(mesh, {-hx, 0, -hz}, up, {1, 1});
  AddVertex(mesh, {hx, 0, -hz}, up, {0, 1});
  AddVertex(mesh, {hx, 0, hz}, up, {0, 0});
  AddVertex(mesh, {-hx, 0, hz}, up, {1, 0});
  AddQuad(mesh.triangles, 0, 1, 2, 3);
  OrientToNormals(mesh);
  return mesh;
}

Mesh FlatRing(float inner_radius, float outer_radius, int segments) {
  Mesh mesh;
  mesh.name = "ring";
  const Vector3 up = Vector3::Up();
  for (int s = 0; s <= segments; ++s) {
    const float angle = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(angle), sn = std::sin(angle);
    const float u = static_cast<float>(s) / static_cast<float>(segments);
    // u runs once round the ring and v from 0 at the inner edge to 1 at the outer; the first
    // column is repeated at the end for the seam.
    AddVertex(mesh, {inner_radius * c, 0, inner_radius * sn}, up, {u, 0});
    AddVertex(mesh, {outer_radius * c, 0, outer_radius * sn}, up, {u, 1});
  }
  for (int s = 0; s < segments; ++s) AddQuad(mesh.triangles, 2 * s, 2 * s + 2, 2 * s + 3, 2 * s + 1);
  OrientToNormals(mesh);
  return mesh;
}

void Append(Mesh& into, const Mesh& part, Vector3 offset, bool as_trim) {
  // Taken before any vertex is added, since the part's indices are shifted by this count: with 10
  // vertices already present, its index 3 becomes 13.
  const int base = static_cast<int>(into.vertices.size());
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    into.vertices.push_back(part.vertices[i] + offset);
    // Missing normals and uvs are filled in so that the arrays stay equally long.
    into.normals.push_back(i < part.normals.size() ? part.normals[i] : Vector3::Up());
    into.uv.push_back(i < part.uv.size() ? part.uv[i] : Vector2::Zero());
  }
  const auto copy = [&](const std::vector<int>& from, bool trim) {
    std::vector<int>& to = trim ? (into.subMeshes.empty() ? into.subMeshes.emplace_back() : into.subMeshes[0])
                                : into.triangles;
    for (int index : from) to.push_back(index + base);
  };
  copy(part.triangles, as_trim);
  // The part's own trim stays trim whatever as_trim says, and all its submeshes join the first
  // one.
  for (const std::vector<int>& list : part.subMeshes) copy(list, true);
  ++into.revision;
}

void MapPoints(Mesh& mesh, const std::function<Vector3(Vector3)>& map) {
  for (Vector3& p : mesh.vertices) p = map(p);
  // A linear map without shear keeps normals perpendicular when mapped alike.
  for (Vector3& n : mesh.normals) n = (map(n) - map(Vector3::Zero())).Normalized();
  OrientToNormals(mesh);
}

void OrientToNormals(Mesh& mesh) {
  const auto orient = [&](std::vector<int>& list) {
    for (size_t i = 0; i + 2 < list.size(); i += 3) {
      const auto a = static_cast<size_t>(list[i]), b = static_cast<size_t>(list[i + 1]),
                 c = static_cast<size_t>(list[i + 2]);
      const Vector3 face = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      const Vector3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
      // Swapping two corners flips the triangle. A triangle without area gives a zero product and
      // is left alone.
      if (Vector3::Dot(face, normal) < 0.0f) std::swap(list[i + 1], list[i + 2]);
    }
  };
  orient(mesh.triangles);
  for (std::vector<int>& list : mesh.subMeshes) orient(list);
  ++mesh.revision;
}

}  // namespace board_mesh
