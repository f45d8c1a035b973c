#pragma once
// Meshes on the graphics card, and the cache that builds each procedural
// mesh once per kind, variant and size.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render.h"
#include "platform/render/mesh_data.h"

namespace platform {

class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void draw() const;
  // Binds the mesh's vertex array, for instance attributes to be pointed.
  void bind() const { glBindVertexArray(vao_); }
  // Draws `instances` copies; the vertex array must be bound.
  void drawInstances(GLsizei instances) const;
  GLsizei indexCount() const { return count_; }
  // Bounds in the mesh's own frame, metres.
  const Bounds& bounds() const { return bounds_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
  Bounds bounds_;
};

class MeshCache {
 public:
  const GpuMesh& get(const MeshRenderer& renderer);
  size_t size() const { return meshes_.size(); }
  void clear() { meshes_.clear(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace platform
