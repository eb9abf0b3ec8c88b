#pragma once
// One linked GLSL program; compile and link errors are logged with the shader's
// own log and leave an empty program that draws nothing.
#include <epoxy/gl.h>

#include <string>

namespace platform {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const char* vertex_source, const char* fragment_source, const std::string& name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace platform
