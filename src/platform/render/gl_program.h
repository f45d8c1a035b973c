#pragma once
// A linked GLSL program with its uniform locations looked up once. Shader
// bodies are written once for both OpenGL 3.3 core and OpenGL ES 3.0; the
// version line is chosen by the context.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "platform/math.h"

namespace platform {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; `defines` ("#define X 1\n" lines) go before both
  // bodies, to make variants without branching at run time, and
  // `fragmentFunctions` before the fragment body only. On failure `error`
  // holds the driver's log.
  bool build(bool gles, const char* vertexBody, const char* fragmentBody, std::string* error,
             const std::string& defines = {}, const char* fragmentFunctions = "");
  void use() const { glUseProgram(id_); }
  GLuint id() const { return id_; }

  GLint location(const char* name);
  void set(const char* name, float v) { glUniform1f(location(name), v); }
  void set(const char* name, int v) { glUniform1i(location(name), v); }
  void set(const char* name, Vec2 v) { glUniform2f(location(name), v.x, v.y); }
  void set(const char* name, Vec3 v) { glUniform3f(location(name), v.x, v.y, v.z); }
  void set(const char* name, Vec4 v) { glUniform4f(location(name), v.x, v.y, v.z, v.w); }
  void set(const char* name, const glm::mat3& m);
  void set(const char* name, const Mat4& m);

 private:
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace platform
