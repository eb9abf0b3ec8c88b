/*
 * Compiles a vertex and a fragment shader and links them into one program. Each failing step logs
 * the driver's message, frees what it made and yields 0, so id_ is nonzero only after a successful
 * link.
 */
#include "platform/render/gl_program.h"

#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool is_program) {
  GLint length = 0;
  if (is_program) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zeroed byte is kept, so an object without a log gives an empty string.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  if (is_program) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint Compile(GLenum kind, const char* source, const std::string& name) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    Log::Error("Shader " + name + " does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertex_source, const char* fragment_source, const std::string& name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex_source, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment_source, name);
  // Both stages have been compiled by now, so errors in both are logged in one run.
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      Log::Error("Shader " + name + " does not link: " + InfoLog(id_, true));
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // The linked program keeps working without the shader objects; while attached, they are only
  // marked and go when the program is deleted.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

}  // namespace platform
