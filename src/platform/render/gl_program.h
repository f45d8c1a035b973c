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

  // Keeps the sources; `defines` ("#define X 1\n" lines) go before both
  // bodies, to make variants without branching at run time, and
  // `fragmentFunctions` before the fragment body only. The program is
  // compiled and linked when first used: a screen needs few of the variants,
  // and each costs milliseconds of the start (tens without the driver's
  // shader cache) and memory on a software renderer.
  void define(bool gles, const char* vertexBody, const char* fragmentBody,
              const std::string& defines = {}, const char* fragmentFunctions = "");
  // Compiles and links now if not yet done; false (with the driver's log in
  // `error`) when that failed. A program that failed is not tried again.
  bool compile(std::string* error = nullptr);
  // Makes it current, compiled first if need be. A program that does not
  // compile is logged once, as an error, and draws nothing.
  void use();
  bool compiled() const { return id_ != 0; }
  GLuint id() {
    compileOrLog();
    return id_;
  }

  GLint location(const char* name);
  void set(const char* name, float v) { glUniform1f(location(name), v); }
  void set(const char* name, int v) { glUniform1i(location(name), v); }
  void set(const char* name, Vec2 v) { glUniform2f(location(name), v.x, v.y); }
  void set(const char* name, Vec3 v) { glUniform3f(location(name), v.x, v.y, v.z); }
  void set(const char* name, Vec4 v) { glUniform4f(location(name), v.x, v.y, v.z, v.w); }
  void set(const char* name, const glm::mat3& m);
  void set(const char* name, const Mat4& m);

 private:
  void compileOrLog();
  void link(std::string* error);

  bool gles_ = false;
  const char* vertexBody_ = nullptr;
  const char* fragmentBody_ = nullptr;
  std::string defines_;
  const char* fragmentFunctions_ = "";
  // Tried already (compiled, or failed and logged).
  bool tried_ = false;
  std::string error_;
  GLuint id_ = 0;
  std::unordered_map<std::string, GLint> locations_;
};

}  // namespace platform
