/*
 * Keeps one entry per mesh address and hands out its GPU copy through Get, which hashes the mesh,
 * validates it and passes changed content to Upload. Upload packs vertices and indices into one
 * vertex array, and Free deletes the GL objects and resets the record. The destructor, Get, Upload
 * and ReleaseUnused issue GL calls, so a context must be current for them.
 */
#include "platform/render/mesh_buffers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr int kFloatsPerVertex = 8;  // position, normal, uv

// Mixes eight bytes per step, then the tail byte by byte: 36 bytes take four words and four single
// bytes from offset 32. The length goes in last, so an empty list still changes the hash and
// moving an element from one list to the next shows.
template <class T>
uint64_t HashBytes(uint64_t h, const std::vector<T>& values) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
  size_t n = values.size() * sizeof(T);
  for (size_t i = 0; i + 8 <= n; i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h = (h ^ word) * 0x100000001b3ULL;
  }
  for (size_t i = n & ~size_t{7}; i < n; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
  return (h ^ n) * 0x100000001b3ULL;
}

}  // namespace

uint64_t MeshFingerprint(const Mesh& mesh) {
  uint64_t h = 0xcbf29ce484222325ULL;
  h = HashBytes(h, mesh.vertices);
  h = HashBytes(h, mesh.normals);
  h = HashBytes(h, mesh.uv);
  h = HashBytes(h, mesh.triangles);
  for (const std::vector<int>& list : mesh.subMeshes) h = HashBytes(h, list);
  return h;
}

MeshBuffers::~MeshBuffers() {
  for (auto& [key, entry] : entries_) Free(entry.gpu);
}

const GpuMesh* MeshBuffers::Get(const std::shared_ptr<Mesh>& mesh) {
  if (!mesh || mesh->vertices.empty()) return nullptr;
  Entry& entry = entries_[mesh.get()];
  // A fresh entry holds an empty weak_ptr, so it takes this path too; Free then finds vao 0 and
  // deletes nothing.
  if (entry.mesh.lock() != mesh) {  // a new mesh, or a new one at a freed one's address
    Free(entry.gpu);
    entry = Entry{};
    entry.mesh = mesh;
  }
  // The content is hashed once a frame, and checked and uploaded only when the
  // hash says it changed: the same pawn drawn sixteen times is looked at once.
  if (entry.checked_frame != frame_) {
    entry.checked_frame = frame_;
    const uint64_t fingerprint = MeshFingerprint(*mesh);
    if (!entry.looked_at || fingerprint != entry.fingerprint) {
      entry.looked_at = true;
      entry.fingerprint = fingerprint;
      // Content that fails keeps returning null without another check until its hash changes.
      entry.valid = mesh->IsValid();
      if (entry.valid) {
        Upload(*mesh, entry.gpu);
        entry.gpu.fingerprint = fingerprint;
      }
    }
  }
  // The pointer survives later insertions, since unordered_map does not move its elements, but not
  // the erasure of this entry.
  return entry.valid ? &entry.gpu : nullptr;
}

void MeshBuffers::ReleaseUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.mesh.expired()) {
      Free(it->second.gpu);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void MeshBuffers::Upload(const Mesh& given, GpuMesh& gpu) {
  // A mesh built without normals gets them averaged from its faces, so it is lit
  // as a solid; missing uv read as zero.
  Mesh with_normals;
  if (given.normals.size() != given.vertices.size()) {
    with_normals = given;
    with_normals.RecalculateNormals();
  }
  // An empty with_normals means no copy was made, because Get refuses meshes without vertices;
  // front() below relies on that too.
  const Mesh& mesh = with_normals.vertices.empty() ? given : with_normals;
  gpu.bounds_min = gpu.bounds_max = mesh.vertices.front();
  for (const Vector3& p : mesh.vertices) {
    gpu.bounds_min = {std::min(gpu.bounds_min.x, p.x), std::min(gpu.bounds_min.y, p.y), std::min(gpu.bounds_min.z, p.z)};
    gpu.bounds_max = {std::max(gpu.bounds_max.x, p.x), std::max(gpu.bounds_max.y, p.y), std::max(gpu.bounds_max.z, p.z)};
  }
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * kFloatsPerVertex);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vector3 p = mesh.vertices[i];
    Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::Up();
    Vector2 t = i < mesh.uv.size() ? mesh.uv[i] : Vector2::Zero();
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  std::vector<GLuint> indices;
  gpu.sub_meshes.clear();
  // Each range starts where the indices so far end: 6 triangle indices and a sub-mesh of 3 give
  // {0, 6} and {6, 3}. The main triangle list is range 0, so subMeshes[0] becomes range 1.
  auto add_list = [&](const std::vector<int>& list) {
    gpu.sub_meshes.push_back({static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(list.size())});
    indices.insert(indices.end(), list.begin(), list.end());
  };
  add_list(mesh.triangles);
  for (const std::vector<int>& list : mesh.subMeshes) add_list(list);
  // A repeated upload refills the same objects, so their names stay the same.
  if (gpu.vao == 0) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(2, gpu.buffers);
  }
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be bound first and unbound only after the
  // setup.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    GLint size = attribute == 2 ? 2 : 3;
    glEnableVertexAttribArray(attribute);
    // Byte offsets are 0, 12 and 24 within a 32-byte vertex.
    glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(attribute * 3 * sizeof(float))));
  }
  glBindVertexArray(0);
  ++uploads_;
}

void MeshBuffers::Free(GpuMesh& gpu) {
  if (gpu.vao) {
    glDeleteBuffers(2, gpu.buffers);
    glDeleteVertexArrays(1, &gpu.vao);
  }
  gpu = GpuMesh{};
}

}  // namespace platform
