#pragma once
// GPU copies of the runtime's meshes: one vertex array per mesh, made the first
// time it is drawn and reused while its content stays the same; a mesh whose
// content changes (a stretched arrow) is uploaded again, and the copy of a freed
// mesh is released.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/render.h"

namespace platform {

struct GpuMesh {
  struct Range {
    GLsizei first = 0;  // index of the first index in the shared index buffer
    GLsizei count = 0;
  };
  GLuint vao = 0;
  GLuint buffers[2] = {0, 0};  // interleaved vertices, indices
  std::vector<Range> sub_meshes;  // sub-mesh i is drawn with material i
  uint64_t fingerprint = 0;
  Vector3 bounds_min, bounds_max;  // of the vertices, in the mesh's own frame
};

class MeshBuffers {
 public:
  MeshBuffers() = default;
  ~MeshBuffers();
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;

  // Starts a frame: a mesh's content is looked at once a frame at most.
  void BeginFrame() { ++frame_; }
  // The GPU copy of a valid mesh, or null for one that cannot be drawn.
  const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
  // Releases copies of meshes nobody holds any more.
  void ReleaseUnused();
  size_t uploads() const { return uploads_; }

 private:
  struct Entry {
    std::weak_ptr<Mesh> mesh;
    GpuMesh gpu;
    uint64_t checked_frame = 0;
    uint64_t fingerprint = 0;  // of the content last looked at
    bool looked_at = false;
    bool valid = false;  // that content could be drawn (and is uploaded)
  };
  void Upload(const Mesh& mesh, GpuMesh& gpu);
  static void Free(GpuMesh& gpu);

  std::unordered_map<const Mesh*, Entry> entries_;
  size_t uploads_ = 0;
  uint64_t frame_ = 1;
};

// A hash of a mesh's whole content, so that an edit in place is noticed.
uint64_t MeshFingerprint(const Mesh& mesh);

}  // namespace platform
