#pragma once
// The texture steps the GL renderers share: the white stand-in texture and a Texture2D's
// upload and sampling state. All act on the current context; the last two on the texture bound
// to GL_TEXTURE_2D.

#include <epoxy/gl.h>

namespace Engine {

class Texture2D;

// A new 1 x 1 opaque white texture. Draws without a texture sample it, so one shader serves
// textured and plain draws alike. The caller deletes it.
GLuint CreateWhiteTexture();
// Uploads the texture's pixels, row 0 first: rows are stored bottom up, which is where GL's
// texture rows start too.
void UploadTexturePixels(const Texture2D& texture);
// Sets the filter and wrap modes from the texture's filter and wrap.
void ApplyTextureSampling(const Texture2D& texture);

}  // namespace Engine
