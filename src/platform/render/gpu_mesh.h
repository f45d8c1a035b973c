#pragma once
// Meshes on the graphics card, and the cache that builds each look of the
// mesh library once per size.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/mesh/mesh_data.h"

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
  // Its distinct vertex positions, in its own frame (for its shadow's outline).
  const std::vector<Vec3>& points() const { return points_; }

 private:
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  GLsizei count_ = 0;
  Bounds bounds_;
  std::vector<Vec3> points_;
};

struct MeshLook;

class MeshCache {
 public:
  // The mesh of `look` at `size` metres, built on first use.
  const GpuMesh& get(const MeshLook& look, Vec3 size);
  size_t size() const { return meshes_.size(); }
  void clear() { meshes_.clear(); }

 private:
  std::unordered_map<std::string, std::unique_ptr<GpuMesh>> meshes_;
};

}  // namespace platform
