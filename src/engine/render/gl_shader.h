#pragma once
// A linked GLSL program. Sources use only what OpenGL ES 3.0 also has, so the same shaders
// carry over to phones with a changed version line.

#include <epoxy/gl.h>

#include <string_view>

namespace Engine {

class GlShader {
 public:
  // Compiles and links; a failure is logged with the driver's message and leaves Valid() false.
  GlShader(std::string_view vertexSource, std::string_view fragmentSource);
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  bool Valid() const { return program_ != 0; }
  GLuint Program() const { return program_; }
  // -1 for a uniform the program does not use (setting it is then a no-op in GL).
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace Engine
