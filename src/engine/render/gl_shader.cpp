/*
 * Turns a pair of GLSL sources into one linked program object, which needs a current GL context
 * both to build and to delete. Each stage compiles to a shader object or to 0, and linking runs
 * only when both stages succeeded. Any failure leaves program_ at 0, the value Valid() tests.
 */
#include "engine/render/gl_shader.h"

#include <string>

#include "engine/log.h"

namespace Engine {

namespace {

// The length goes along with the pointer because a string_view need not end in a null character.
GLuint Compile(GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const GLchar* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  std::string message(4096, '\0');
  GLsizei written = 0;
  glGetShaderInfoLog(shader, static_cast<GLsizei>(message.size()), &written, message.data());
  // written leaves out the terminator, so this trims the padding; a log over 4095 characters is
  // cut.
  message.resize(static_cast<std::size_t>(written));
  Log::Error("[Renderer] {} shader does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             message);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlShader::GlShader(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex != 0 && fragment != 0) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      std::string message(4096, '\0');
      GLsizei written = 0;
      glGetProgramInfoLog(program_, static_cast<GLsizei>(message.size()), &written, message.data());
      message.resize(static_cast<std::size_t>(written));
      Log::Error("[Renderer] shader program does not link: {}", message);
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // An attached shader is only marked for deletion and lives as long as its program, so this is
  // right after a good link too.
  if (vertex != 0) glDeleteShader(vertex);
  if (fragment != 0) glDeleteShader(fragment);
}

GlShader::~GlShader() {
  if (program_ != 0) glDeleteProgram(program_);
}

}  // namespace Engine
