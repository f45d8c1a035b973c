/*
 * Streams per-object data into one GL buffer and aims the bound vertex array's instance attributes
 * at a run within it; an upload replaces the whole contents, so its runs must be drawn before the
 * next one.
 */
#include "platform/render/instance_buffer.h"

#include <cstddef>

namespace platform {

InstanceBuffer::~InstanceBuffer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
}

void InstanceBuffer::upload(const std::vector<MeshInstance>& instances) {
  if (!vbo_) glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
               instances.data(), GL_STREAM_DRAW);
}

void InstanceBuffer::bindAt(size_t first) const {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(MeshInstance);
  // The run's start goes into the attribute pointers, since OpenGL ES 3.0 has no base-instance
  // draw: first 3 skips 3 * sizeof(MeshInstance) bytes.
  const size_t base = first * sizeof(MeshInstance);
  auto attrib = [&](GLuint location, GLint components, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(base + offset));
    // Advances once per instance, not per vertex.
    glVertexAttribDivisor(location, 1);
  };
  for (GLuint c = 0; c < 4; ++c)
    attrib(kInstanceModelLocation + c, 4, offsetof(MeshInstance, model) + c * sizeof(Vec4));
  attrib(kInstanceColorLocation, 4, offsetof(MeshInstance, color));
  for (GLuint c = 0; c < 3; ++c)
    attrib(kInstanceNormalLocation + c, 3, offsetof(MeshInstance, normalMatrix) + c * sizeof(Vec3));
}

}  // namespace platform
