/*
 * Uploads a mesh into GL buffers once and draws it from there, keeping only the index count,
 * bounds and distinct points in main memory. The constructor records buffers and layout in one
 * vertex array: draw binds it itself, while drawInstances relies on an earlier bind. MeshCache
 * owns its meshes, so the references it returns last until clear or its own end.
 */
#include "platform/render/gpu_mesh.h"

#include <algorithm>
#include <cstddef>

#include "platform/mesh/mesh_library.h"

namespace platform {

GpuMesh::GpuMesh(const MeshData& data) : count_(static_cast<GLsizei>(data.indices.size())) {
  bounds_ = data.bounds();
  // Flat shading repeats each corner once per face meeting there.
  for (const MeshVertex& v : data.vertices) points_.push_back(v.position);
  // Brings equal positions together, since std::unique drops only neighbouring repeats. A
  // flat-shaded box of 24 vertices comes down to 8 points.
  std::sort(points_.begin(), points_.end(), [](const Vec3& a, const Vec3& b) {
    return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
  });
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be made while the array is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  auto attrib = [&](GLuint index, GLint components, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  // These indices must match the attribute locations in the vertex shaders; instance attributes
  // have to use others.
  attrib(0, 3, offsetof(MeshVertex, position));
  attrib(1, 3, offsetof(MeshVertex, normal));
  attrib(2, 4, offsetof(MeshVertex, color));
  attrib(3, 3, offsetof(MeshVertex, outlineNormal));
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::draw() const {
  glBindVertexArray(vao_);
  glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::drawInstances(GLsizei instances) const {
  glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, instances);
}

// The key holds only name and size, so looks that share both get the mesh built first.
const GpuMesh& MeshCache::get(const MeshLook& look, Vec3 size) {
  std::string key = MeshKey(look.name, size);
  auto it = meshes_.find(key);
  if (it != meshes_.end()) return *it->second;
  auto mesh = std::make_unique<GpuMesh>(BuildMesh(look, size));
  return *meshes_.emplace(std::move(key), std::move(mesh)).first->second;
}

}  // namespace platform
