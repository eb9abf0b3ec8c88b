/*
 * Builds the board's geometry out of slabs, flat quads and flat rings. The set's parts scale with
 * the square side `s`, while the markers, floor and backdrop have fixed sizes. The squares and the
 * frame are merged by appending shifted copies of a tile or bar to an empty mesh.
 */
#include "board/board_meshes.h"

#include "board/mesh_shapes.h"

using platform::Mesh;
using platform::Vector3;

namespace board_mesh {

Mesh SquaresMesh(float s, bool light) {
  Mesh out;
  const Mesh tile = Slab({s, 0.1f, s}, 0.0f);
  for (int i = 0; i < 64; ++i) {
    const int file = i % 8, rank = i / 8;
    if (((file + rank) % 2 == 1) != light) continue;  // a1 is dark
    // Subtracting 3.5 centres the board on the origin: with s = 1, file 0 lies at x = -3.5 and
    // file 7 at 3.5.
    Append(out, tile, {(static_cast<float>(file) - 3.5f) * s, -0.05f, (static_cast<float>(rank) - 3.5f) * s});
  }
  return out;
}

Mesh FrameMesh(float s) {
  Mesh out;
  const float inner = 4.0f * s, width = 0.45f * s, outer = inner + width;
  // With s = 1 the long bars measure 8.9 and cover the corners; the short ones measure 8 and fit
  // between them without overlap.
  const Mesh long_side = Slab({2.0f * outer, 0.14f, width}, 0.04f);
  const Mesh short_side = Slab({width, 0.14f, 2.0f * inner}, 0.04f);
  const float mid = inner + width * 0.5f;
  Append(out, long_side, {0, -0.05f, mid});
  Append(out, long_side, {0, -0.05f, -mid});
  Append(out, short_side, {mid, -0.05f, 0});
  Append(out, short_side, {-mid, -0.05f, 0});
  return out;
}

Mesh SidePanelMesh(float s) { return Slab({3.4f * s, 0.06f, 6.4f * s}, 0.03f); }

Vector3 SideReference(float s) { return {5.2f * s, 0.0f, -2.5f * s}; }

Mesh MoveSquare() { return FlatQuad(0.86f, 0.86f); }
Mesh MoveDot() { return FlatRing(0.0f, 0.17f, 24); }
Mesh MoveRing() { return FlatRing(0.17f, 0.27f, 28); }
Mesh CaptureFrame() { return FlatRing(0.36f, 0.46f, 4); }
Mesh CaptureRing() { return FlatRing(0.36f, 0.46f, 32); }
Mesh PuffMesh() { return FlatRing(0.0f, 0.32f, 12); }

Mesh SelectionRingThin() { return FlatRing(0.40f, 0.47f, 36); }
Mesh SelectionSquare() { return FlatRing(0.42f, 0.5f, 4); }
Mesh SelectionRingWide() { return FlatRing(0.34f, 0.46f, 36); }
Mesh CheckDisc() { return FlatRing(0.0f, 0.48f, 36); }
Mesh ConfirmRing() { return FlatRing(0.30f, 0.44f, 36); }

Mesh Floor() { return Slab({40.0f, 0.2f, 40.0f}, 0.0f); }
Mesh Backdrop() { return FlatQuad(60.0f, 60.0f); }

}  // namespace board_mesh
