#pragma once
// Triangle meshes built at run time for the board, the pieces and the markers:
// surfaces of revolution, extruded and bevelled outlines, flat quads and discs.
// Every mesh carries normals and texture coordinates, and its triangles wind so
// that they face along their normals.
#include <functional>
#include <vector>

#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/runtime/render.h"

namespace board_mesh {

// One point of a profile turned about the y axis: radius and height. A point
// marked `trim` starts a band drawn with the second material (sub-mesh 1).
struct ProfilePoint {
  float radius = 0.0f;
  float height = 0.0f;
  bool trim = false;
};

// The surface swept by a profile turned once about the y axis. Each segment of
// the profile is its own band, so corners of the profile stay sharp.
platform::Mesh Lathe(const std::vector<ProfilePoint>& profile, int segments);

// A closed outline in the x-y plane (either winding, no self-crossings) made
// solid between z = -depth/2 and depth/2, its front and back faces shrunk by
// `bevel` and joined to the sides by a chamfer.
platform::Mesh Extrude(const std::vector<platform::Vector2>& outline, float depth, float bevel);

// A box of the given size centred on the origin, its top and bottom edges
// chamfered by `bevel` (0: a plain box).
platform::Mesh Slab(platform::Vector3 size, float bevel);

// A flat quad in the x-z plane facing up, centred on the origin; its texture runs
// u along -x and v along -z, so a picture on it reads upright when the quad is
// turned 180 degrees about y.
platform::Mesh FlatQuad(float width, float depth);

// A flat ring (inner radius 0 gives a disc) in the x-z plane facing up.
platform::Mesh FlatRing(float inner_radius, float outer_radius, int segments);

// Adds `part` to `into`, its points moved by `offset`; with `as_trim` its
// triangles go to sub-mesh 1.
void Append(platform::Mesh& into, const platform::Mesh& part, platform::Vector3 offset = {}, bool as_trim = false);

// Maps every point and normal, then rewinds the triangles to face their normals.
void MapPoints(platform::Mesh& mesh, const std::function<platform::Vector3(platform::Vector3)>& map);

// Makes every triangle wind toward the normals of its corners.
void OrientToNormals(platform::Mesh& mesh);

}  // namespace board_mesh
