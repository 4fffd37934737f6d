/*
 * Fills 2D textures and sets how they are sampled, working through the GL_TEXTURE_2D binding.
 * UploadTexturePixels and ApplyTextureSampling set separate state, so a caller binds a texture
 * once and may run them in either order.
 */
#include "engine/render/gl_texture.h"

#include <cstdint>

#include "engine/mesh/texture_2d.h"

namespace Engine {

GLuint CreateWhiteTexture() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  // The new texture stays bound on return, in place of whatever the caller had bound.
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter reads mipmaps; with level 0 alone the texture would count as
  // incomplete and not sample as white.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

void UploadTexturePixels(const Texture2D& texture) {
  // Rows of RGBA8 pixels are whole 4-byte words, so they are packed at any alignment; 1 states
  // that no row padding is expected.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
}

void ApplyTextureSampling(const Texture2D& texture) {
  const GLint filter = texture.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine
