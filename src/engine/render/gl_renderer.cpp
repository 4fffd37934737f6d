#include "engine/render/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/log.h"
#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"
#include "engine/platform/platform_screen.h"
#include "engine/render/gl_texture.h"
#include "engine/scene/camera.h"
#include "engine/scene/draw_batch.h"
#include "engine/scene/light.h"
#include "engine/scene/render_list.h"

namespace Engine {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
// Per instance: one object of a batch that shares mesh and material.
layout(location = 4) in mat4 aModel;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor;
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
  // Point by matrix twice rather than matrix by matrix once a vertex.
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
precision mediump float;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform vec4 uColor;
uniform float uUseVertexColor;
uniform float uLit;
uniform float uAlphaCutoff;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = uColor * texture(uTexture, vUv) * mix(vec4(1.0), vColor, uUseVertexColor);
  if (color.a < uAlphaCutoff) discard;
  if (uLit > 0.5) {
    vec3 normal = normalize(vNormal);
    // A double-sided surface is lit on its back as if it faced the viewer.
    if (!gl_FrontFacing) normal = -normal;
    vec3 light = uAmbient;
    for (int i = 0; i < 4; ++i) {
      if (i >= uLightCount) break;
      light += uLightColor[i] * max(dot(normal, -uLightDirection[i]), 0.0);
    }
    color.rgb *= light;
  }
  fragColor = color;
}
)";

constexpr GLuint kModelAttribute = 4;         // four columns: 4..7
constexpr GLuint kNormalMatrixAttribute = 8;  // three columns: 8..10

}  // namespace

// Points the bound vertex array's instance attributes at the batch starting at `first`.
void GlRenderer::PointInstanceAttributes(std::size_t first) {
  const std::size_t base = first * sizeof(Instance);
  for (GLuint column = 0; column < 4; ++column) {
    const std::size_t offset = base + offsetof(Instance, model) + column * sizeof(glm::vec4);
    glVertexAttribPointer(kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(kModelAttribute + column, 1);
    glEnableVertexAttribArray(kModelAttribute + column);
  }
  for (GLuint column = 0; column < 3; ++column) {
    const std::size_t offset = base + offsetof(Instance, normalMatrix) + column * sizeof(glm::vec3);
    glVertexAttribPointer(kNormalMatrixAttribute + column, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(kNormalMatrixAttribute + column, 1);
    glEnableVertexAttribArray(kNormalMatrixAttribute + column);
  }
}

// Materials without a texture sample the white one.
GlRenderer::GlRenderer() : shader_(kVertexShader, kFragmentShader), whiteTexture_(CreateWhiteTexture()) {
  glGenBuffers(1, &instanceBuffer_);
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteTextures(1, &whiteTexture_);
}

void GlRenderer::RenderFrame() {
  const int width = Screen::Width();
  const int height = Screen::Height();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  statistics_ = {};

  if (shader_.Valid()) {
    glUseProgram(shader_.Program());
    SetLights();
    for (const Camera* camera : Camera::AllCameras())
      DrawCamera(*camera, width, height);
    glUseProgram(0);
  }

  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  Overlays().Draw({width, height});

  if (const auto path = TakeScreenshotRequest()) CaptureToPng(*path);
  cache_.Sweep();
}

void GlRenderer::SetLights() {
  std::vector<Light*> lights = Light::AllEnabled();
  std::stable_sort(lights.begin(), lights.end(),
                   [](const Light* a, const Light* b) { return a->intensity > b->intensity; });
  const int count = std::min(static_cast<int>(lights.size()), Light::kMaxLights);
  Vector3 directions[Light::kMaxLights]{};
  Vector3 colors[Light::kMaxLights]{};
  for (int i = 0; i < count; ++i) {
    const Light& light = *lights[static_cast<std::size_t>(i)];
    directions[i] = light.Direction();
    colors[i] = Vector3(light.color.r, light.color.g, light.color.b) * light.intensity;
  }
  const Color ambient = RenderSettings::AmbientLight();
  glUniform3f(shader_.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
  glUniform1i(shader_.Uniform("uLightCount"), count);
  glUniform3fv(shader_.Uniform("uLightDirection"), Light::kMaxLights, glm::value_ptr(directions[0]));
  glUniform3fv(shader_.Uniform("uLightColor"), Light::kMaxLights, glm::value_ptr(colors[0]));
  glUniform1i(shader_.Uniform("uTexture"), 0);
}

void GlRenderer::DrawCamera(const Camera& camera, int width, int height) {
  const PixelRect pixels = camera.PixelRectangle();
  const auto x = static_cast<GLint>(pixels.x);
  const auto y = static_cast<GLint>(pixels.y);
  const auto w = static_cast<GLsizei>(pixels.width);
  const auto h = static_cast<GLsizei>(pixels.height);
  if (w <= 0 || h <= 0 || width <= 0 || height <= 0) return;
  glViewport(x, y, w, h);
  // The scissor keeps the clear inside a camera that covers part of the screen.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      const Color background = camera.backgroundColor;
      glClearColor(background.r, background.g, background.b, background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);
  const Matrix4 viewProjection = camera.ViewProjectionMatrix();
  glUniformMatrix4fv(shader_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));

  const std::vector<DrawItem> items = CollectDrawItems(camera);
  const std::vector<DrawBatch> batches = BatchDrawItems(items);
  // Every instance of the camera's frame in one upload, batch after batch.
  instances_.clear();
  for (const DrawBatch& batch : batches) {
    for (const std::size_t index : batch.items) {
      const Matrix4& model = items[index].model;
      instances_.push_back({model, glm::transpose(glm::inverse(glm::mat3(model)))});
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
               instances_.data(), GL_STREAM_DRAW);
  std::size_t first = 0;
  for (const DrawBatch& batch : batches) {
    Draw(items[batch.items.front()], first, batch.items.size());
    first += batch.items.size();
  }
  glBindVertexArray(0);
  glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::Draw(const DrawItem& item, std::size_t firstInstance, std::size_t instanceCount) {
  const Material& material = *item.material;
  const GpuMesh& gpu = cache_.Get(item.mesh);
  if (gpu.indexCount == 0) return;

  switch (material.blendMode) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      glDepthMask(GL_FALSE);
      break;
  }
  if (material.doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }

  glActiveTexture(GL_TEXTURE0);
  if (material.mainTexture)
    cache_.Texture(material.mainTexture);
  else
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);

  glUniform4f(shader_.Uniform("uUvTransform"), material.textureScale.x, material.textureScale.y,
              material.textureOffset.x, material.textureOffset.y);
  glUniform4f(shader_.Uniform("uColor"), material.color.r, material.color.g, material.color.b,
              material.color.a);
  glUniform1f(shader_.Uniform("uUseVertexColor"), material.useVertexColors ? 1.0f : 0.0f);
  glUniform1f(shader_.Uniform("uLit"), material.lit ? 1.0f : 0.0f);
  glUniform1f(shader_.Uniform("uAlphaCutoff"), material.alphaCutoff);

  // Constants for attributes the mesh does not have (disabled arrays read these).
  glVertexAttrib3f(kNormalAttribute, 0.0f, 0.0f, 0.0f);
  glVertexAttrib4f(kColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
  glVertexAttrib2f(kUvAttribute, 0.0f, 0.0f);
  glBindVertexArray(gpu.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  PointInstanceAttributes(firstInstance);
  const auto instances = static_cast<GLsizei>(instanceCount);
  glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, instances);
  ++statistics_.drawCalls;
  statistics_.vertices += static_cast<std::int64_t>(gpu.vertexCount) * instances;
  statistics_.triangles += static_cast<std::int64_t>(gpu.indexCount / 3) * instances;
}

RgbaImage GlRenderer::ReadPixels() const {
  RgbaImage image{Screen::Width(), Screen::Height(), {}};
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  FlipRows(image);
  // The window shows no alpha; a PNG with the clear alpha of a camera would look see-through.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    image.pixels[i] = 255;
  return image;
}

bool GlRenderer::CaptureToPng(const std::filesystem::path& path) const {
  const bool written = WritePng(path, ReadPixels());
  if (written) Log::Info("[Renderer] screenshot written to {}", path.string());
  return written;
}

}  // namespace Engine
