/*
 * Turns the UI's draw lists into OpenGL calls once per frame. DrawOverlay brings layout and lists
 * up to date, sets the shared GL state and hands each canvas to DrawList, which gets its buffers
 * from Upload and its textures from TextureFor. The frame counter ties these together: both
 * helpers stamp the cache entries they touch, and Sweep frees entries by the age of their stamp.
 * Sweep therefore has to run after the last canvas is drawn.
 */
#include "engine/render/ui_renderer.h"

#include <cmath>
#include <cstddef>

#include "engine/log.h"
#include "engine/render/gl_texture.h"
#include "engine/ui/canvas_update_registry.h"

namespace Engine {
namespace {

// The three attribute locations must match the glVertexAttribPointer calls in Upload.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform mat4 uMatrix;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// With uAlphaClip set (stencil-writing mask draws), see-through pixels are discarded so a
// round sprite makes a round mask rather than a square one. With uGrey set (the grey material)
// the one luminance value goes to all three channels, so a greyed widget is exactly neutral.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform int uAlphaClip;
uniform int uGrey;
out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  if (uAlphaClip != 0 && color.a < 0.001) discard;
  if (uGrey != 0) color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
  fragColor = color;
}
)";

// Unused for this many frames, a GPU copy is freed.
constexpr std::uint64_t kKeepFrames = 120;

// Disabled shares GL_ALWAYS with Always, so a batch that has no comparison but still runs the
// stencil test passes everywhere. The return after the switch covers values outside the
// enumeration.
GLenum GlCompare(CompareFunction compare) {
  switch (compare) {
    case CompareFunction::Never:
      return GL_NEVER;
    case CompareFunction::Less:
      return GL_LESS;
    case CompareFunction::Equal:
      return GL_EQUAL;
    case CompareFunction::LessEqual:
      return GL_LEQUAL;
    case CompareFunction::Greater:
      return GL_GREATER;
    case CompareFunction::NotEqual:
      return GL_NOTEQUAL;
    case CompareFunction::GreaterEqual:
      return GL_GEQUAL;
    case CompareFunction::Disabled:
    case CompareFunction::Always:
      return GL_ALWAYS;
  }
  return GL_ALWAYS;
}

// The saturating and wrapping forms differ only at the ends: in an 8-bit buffer, incrementing 255
// gives 255 with GL_INCR and 0 with GL_INCR_WRAP. An unknown value falls back to Keep, which
// leaves the stencil as it was.
GLenum GlStencilOp(StencilOp op) {
  switch (op) {
    case StencilOp::Keep:
      return GL_KEEP;
    case StencilOp::Zero:
      return GL_ZERO;
    case StencilOp::Replace:
      return GL_REPLACE;
    case StencilOp::IncrementSaturate:
      return GL_INCR;
    case StencilOp::DecrementSaturate:
      return GL_DECR;
    case StencilOp::Invert:
      return GL_INVERT;
    case StencilOp::IncrementWrap:
      return GL_INCR_WRAP;
    case StencilOp::DecrementWrap:
      return GL_DECR_WRAP;
  }
  return GL_KEEP;
}

// The ortho projection of screen pixels; z spans far enough for elements turned in 3D.
Matrix4 PixelProjection(float width, float height) {
  Matrix4 m(1.0f);
  // Scale here and the -1 translation below map 0..width to clip space -1..1: at width 540, x =
  // 270 gives 270 * 2 / 540 - 1 = 0, and x = 540 gives 1. The origin is the bottom-left corner.
  m[0][0] = 2.0f / width;
  m[1][1] = 2.0f / height;
  m[2][2] = -1.0f / 100000.0f;
  m[3][0] = -1.0f;
  m[3][1] = -1.0f;
  return m;
}

}  // namespace

UiRenderer::UiRenderer(Renderer& renderer, int overlayOrder)
    : renderer_(renderer),
      overlayOrder_(overlayOrder),
      shader_(kVertexShader, kFragmentShader),
      whiteTexture_(CreateWhiteTexture()) {
  // Starts at 0 so that a failed query also ends in the warning. GL_STENCIL names an attachment of
  // the default framebuffer, so that one must be bound here.
  GLint stencilBits = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                        &stencilBits);
  if (stencilBits < 8) {
    Log::Warning("[UI] the framebuffer has {} stencil bits; stencil masks need 8 and will not clip",
                 stencilBits);
  }
  // Registration comes last, once the shader and white texture exist for DrawOverlay to use.
  renderer_.Overlays().Add(*this);
}

UiRenderer::~UiRenderer() {
  // Leave the overlays first, so the renderer holds no overlay whose GL objects are already
  // deleted. The GL context must still be current for the deletions.
  renderer_.Overlays().Remove(*this);
  for (auto& [canvas, gpu] : lists_) {
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
  }
  for (auto& [id, texture] : textures_)
    glDeleteTextures(1, &texture.name);
  glDeleteTextures(1, &whiteTexture_);
}

void UiRenderer::DrawOverlay(const OverlayContext& context) {
  // Counting before drawing makes the first frame 1, distinct from the 0 in a new cache entry.
  ++frame_;
  drawCalls_ = 0;
  // Whatever changed since the frame's canvas update (LateUpdate, tweens) is laid out and built
  // before it is drawn.
  CanvasUpdateRegistry::Instance().PerformUpdate();
  // Must follow PerformUpdate, or the lists would be built from the meshes as they were before it.
  list_.Update();
  if (!shader_.Valid()) return;

  glUseProgram(shader_.Program());
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(shader_.Uniform("uTexture"), 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // UI meshes wind either way
  glEnable(GL_BLEND);
  // Colours are blended as straight, not premultiplied, alpha: white at alpha 0.35 over 0.5 gives
  // 0.35 + 0.65 * 0.5 = 0.675.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const CanvasDrawList& list : list_.DrawLists())
    DrawList(list, context);

  // The last batch may leave a scissor, stencil test or narrow write mask behind. These would cut
  // into later draws and clears, since glClear obeys the scissor and the write masks.
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xFF);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glViewport(0, 0, context.width, context.height);
  glBindVertexArray(0);
  glUseProgram(0);
  Sweep();
}

void UiRenderer::DrawList(const CanvasDrawList& list, const OverlayContext& context) {
  // Returning before Upload leaves the canvas without this frame's stamp, so buffers it had from
  // earlier frames are freed by Sweep.
  if (list.indices.empty()) return;
  GpuList& gpu = Upload(list);

  Matrix4 matrix = PixelProjection(static_cast<float>(context.width), static_cast<float>(context.height));
  glViewport(0, 0, context.width, context.height);
  // With a camera, vertices go through its view and projection into its own part of the window;
  // without one, they are screen pixels over the whole window.
  if (list.camera != nullptr) {
    const PixelRect view = list.camera->PixelRectangle();
    glViewport(static_cast<GLint>(view.x), static_cast<GLint>(view.y), static_cast<GLsizei>(view.width),
               static_cast<GLsizei>(view.height));
    matrix = list.camera->ViewProjectionMatrix();
  }
  glUniformMatrix4fv(shader_.Uniform("uMatrix"), 1, GL_FALSE, &matrix[0][0]);
  const GLint alphaClip = shader_.Uniform("uAlphaClip");
  const GLint grey = shader_.Uniform("uGrey");

  if (list.usesStencil) {
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  glBindVertexArray(gpu.vertexArray);
  // Each batch that draws sets scissor, stencil, colour mask, uniforms and texture afresh, so
  // nothing carries over from the batch before, even if that one was skipped.
  for (const UiBatch& batch : list.batches) {
    if (batch.clipped) {
      const Rect& s = batch.scissor;
      // An empty clip shows nothing, and glScissor rejects negative sizes.
      if (s.width <= 0.0f || s.height <= 0.0f) continue;
      glEnable(GL_SCISSOR_TEST);
      // Rounds outwards so that partly covered pixels are kept: edges 10.3 and 20.6 give x = 10
      // and width 21 - 10 = 11.
      const auto x = static_cast<GLint>(std::floor(s.XMin()));
      const auto y = static_cast<GLint>(std::floor(s.YMin()));
      glScissor(x, y, static_cast<GLsizei>(std::ceil(s.XMax())) - x,
                static_cast<GLsizei>(std::ceil(s.YMax())) - y);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const StencilState& stencil = batch.stencil;
    if (stencil.Active()) {
      glEnable(GL_STENCIL_TEST);
      // Both the reference and the stored value are masked before comparing: with read mask 1,
      // reference 1 equals a stored 3.
      glStencilFunc(GlCompare(stencil.compare), stencil.reference, static_cast<GLuint>(stencil.readMask));
      glStencilOp(GL_KEEP, GL_KEEP, GlStencilOp(stencil.pass));
      glStencilMask(static_cast<GLuint>(stencil.writeMask));
    } else {
      glDisable(GL_STENCIL_TEST);
      glStencilMask(0xFF);
    }
    const int mask = stencil.colorMask;
    glColorMask((mask & ColorWriteMask::kRed) != 0, (mask & ColorWriteMask::kGreen) != 0,
                (mask & ColorWriteMask::kBlue) != 0, (mask & ColorWriteMask::kAlpha) != 0);
    // Any pass operation other than Keep can change the stencil, so it turns on the alpha discard.
    glUniform1i(alphaClip, stencil.pass != StencilOp::Keep ? 1 : 0);
    glUniform1i(grey, batch.shader == UiShader::Grey ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, TextureFor(batch.texture));
    // With an index buffer bound, the last argument is a byte offset into it, not a pointer:
    // firstIndex 6 becomes 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.firstIndex) * sizeof(std::uint32_t)));
    ++drawCalls_;
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

UiRenderer::GpuList& UiRenderer::Upload(const CanvasDrawList& list) {
  GpuList& gpu = lists_[list.canvas];
  gpu.lastFrame = frame_;
  // A zero name marks an entry the map has just created. The vertex array remembers the attribute
  // layout and both buffers, so this setup runs once per entry.
  if (gpu.vertexArray == 0) {
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UiDrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiDrawVertex, position)));
    glEnableVertexAttribArray(1);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiDrawVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiDrawVertex, uv)));
    glBindVertexArray(0);
  }
  // A new entry holds revision 0, so a list needs a non-zero revision to get its first upload.
  if (gpu.revision != list.revision) {
    gpu.revision = list.revision;
    // The index buffer binding belongs to the vertex array, so binding the array is what aims the
    // GL_ELEMENT_ARRAY_BUFFER upload below at this canvas's buffer.
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiDrawVertex)),
                 list.vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)), list.indices.data(),
                 GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
  }
  return gpu;
}

GLuint UiRenderer::TextureFor(Texture2D* texture) {
  // White times the vertex colour leaves that colour unchanged, so untextured batches can use the
  // same shader.
  if (texture == nullptr) return whiteTexture_;
  GpuTexture& gpu = textures_[texture->Id()];
  gpu.lastFrame = frame_;
  // The name is tested too, because a new entry's version 0 could match the texture's own.
  if (gpu.name != 0 && gpu.version == texture->Version()) return gpu.name;
  if (gpu.name == 0) glGenTextures(1, &gpu.name);
  gpu.version = texture->Version();
  // Bind before the two helpers, which are not given the name. Sampling is applied only here, so a
  // changed filter takes effect only once the version moves too.
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  UploadTexturePixels(*texture);
  ApplyTextureSampling(*texture);
  return gpu.name;
}

void UiRenderer::Sweep() {
  std::erase_if(textures_, [this](const auto& entry) {
    // A texture last used in frame 10 survives frame 130 (a gap of 120) and goes in frame 131. If
    // it is needed again, TextureFor uploads it anew.
    if (frame_ - entry.second.lastFrame <= kKeepFrames) return false;
    const GLuint name = entry.second.name;
    glDeleteTextures(1, &name);
    return true;
  });
  // A canvas not drawn this frame is gone or disabled: its buffers go (they are cheap to remake).
  std::erase_if(lists_, [this](const auto& entry) {
    // Equality works only because every DrawList call of this frame has already stamped its entry.
    if (entry.second.lastFrame == frame_) return false;
    const GLuint vertexArray = entry.second.vertexArray;
    const GLuint buffers[2] = {entry.second.vertexBuffer, entry.second.indexBuffer};
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers);
    return true;
  });
}

}  // namespace Engine
