#pragma once
// Per-object data of instanced mesh draws: one upload per pass, then each
// run of objects sharing a mesh is one draw call. Software renderers pay
// mostly per draw call, so forty copies of a few meshes become a handful of draws.
#include <epoxy/gl.h>

#include <vector>

#include "platform/math.h"

namespace platform {

struct MeshInstance {
  Mat4 model{1};
  // Material colour; its alpha is the object's opacity.
  Vec4 color{1};
  glm::mat3 normalMatrix{1};
};

// Vertex attribute locations the instance data feeds (after the mesh's 0..3).
inline constexpr GLuint kInstanceModelLocation = 4;  // 4..7
inline constexpr GLuint kInstanceColorLocation = 8;
inline constexpr GLuint kInstanceNormalLocation = 9;  // 9..11

class InstanceBuffer {
 public:
  InstanceBuffer() = default;
  ~InstanceBuffer();
  InstanceBuffer(const InstanceBuffer&) = delete;
  InstanceBuffer& operator=(const InstanceBuffer&) = delete;

  void upload(const std::vector<MeshInstance>& instances);
  // Points the instance attributes of the bound vertex array at instance `first`.
  void bindAt(size_t first) const;

 private:
  GLuint vbo_ = 0;
};

}  // namespace platform
