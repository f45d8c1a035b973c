/*
 * Builds a GL program from kept source text the first time something needs it. define stores the
 * sources and resets the object; use, id and location go through compileOrLog, which has compile
 * and link do the work and logs a failure. The set overloads write to the current program, so use
 * must come before them. An id_ of 0 means there is no built program.
 */
#include "platform/render/gl_program.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/log.h"

namespace platform {
namespace {

// Precision statements are required by GLSL ES and accepted (and ignored) by
// desktop GLSL 3.30. highp throughout: mediump in vertex shaders breaks
// geometry on some drivers.
constexpr const char* kPrecision =
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

GLuint shaderOf(GLenum type, bool gles, const std::string& defines, const char* functions,
                const char* body, std::string* error) {
  // The version line must come first, and the defines must precede the functions and body that
  // test them.
  std::string source = gles ? "#version 300 es\n" : "#version 330 core\n";
  source += kPrecision;
  source += defines;
  source += functions;
  source += body;
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so that an empty log still reads as an empty string.
  std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  if (error)
    *error =
        std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

// Only the pointers to the bodies and functions are kept, so those texts must outlive their use
// here; `defines` is copied. Cached locations are dropped because they belonged to the old
// program.
void GlProgram::define(bool gles, const char* vertexBody, const char* fragmentBody,
                       const std::string& defines, const char* fragmentFunctions) {
  if (id_) glDeleteProgram(id_);
  id_ = 0;
  tried_ = false;
  error_.clear();
  locations_.clear();
  gles_ = gles;
  vertexBody_ = vertexBody;
  fragmentBody_ = fragmentBody;
  defines_ = defines;
  fragmentFunctions_ = fragmentFunctions;
}

bool GlProgram::compile(std::string* error) {
  if (!tried_) {
    tried_ = true;
    link(&error_);
  }
  // After a failure each call hands out the same stored log. It is empty when a body is null, as
  // link then returns before building anything.
  if (!id_ && error) *error = error_.empty() ? "no sources" : error_;
  return id_ != 0;
}

void GlProgram::compileOrLog() {
  // Keeps a failed program from being logged at every use; a failure already met through compile
  // is not logged here either.
  if (tried_) return;
  if (!compile()) Debug::LogError("GL program did not build: " + error_);
}

void GlProgram::use() {
  compileOrLog();
  glUseProgram(id_);
}

void GlProgram::link(std::string* error) {
  if (!vertexBody_ || !fragmentBody_) return;
  GLuint vs = shaderOf(GL_VERTEX_SHADER, gles_, defines_, "", vertexBody_, error);
  if (!vs) return;
  GLuint fs =
      shaderOf(GL_FRAGMENT_SHADER, gles_, defines_, fragmentFunctions_, fragmentBody_, error);
  if (!fs) {
    glDeleteShader(vs);
    return;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Attached shaders are only marked for deletion and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (ok) return;
  char log[1024] = {};
  glGetProgramInfoLog(id_, sizeof log, nullptr, log);
  if (error) *error = std::string("link: ") + log;
  glDeleteProgram(id_);
  id_ = 0;
}

GLint GlProgram::location(const char* name) {
  compileOrLog();
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  GLint loc = glGetUniformLocation(id_, name);
  // A missing uniform gives -1, which is cached too; the glUniform calls ignore that location.
  locations_.emplace(name, loc);
  return loc;
}

void GlProgram::set(const char* name, const glm::mat3& m) {
  glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}

void GlProgram::set(const char* name, const Mat4& m) {
  glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace platform
