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

static_assert(Light::kMaxLights == kMaxSurfaceLights,
              "every light the scene may have needs a slot in the programs");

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

// A textured material whose texture is not there yet samples the white one.
GlRenderer::GlRenderer() : whiteTexture_(CreateWhiteTexture()) {
  glGenBuffers(1, &instanceBuffer_);
  // The program most of the scene draws with: when even it fails, nothing else will build.
  valid_ = shaders_.Get(kSurfaceLit | kSurfaceVertexColor, Light::kMaxLights).Valid();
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

  if (valid_) {
    ++frame_;
    SetLights();
    for (const Camera* camera : Camera::AllCameras())
      DrawCamera(*camera, width, height);
    glUseProgram(0);
    program_ = nullptr;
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
  lights_.count = std::min(static_cast<int>(lights.size()), Light::kMaxLights);
  lights_.directions = {};
  lights_.colors = {};
  for (int i = 0; i < lights_.count; ++i) {
    const Light& light = *lights[static_cast<std::size_t>(i)];
    lights_.directions[static_cast<std::size_t>(i)] = light.Direction();
    lights_.colors[static_cast<std::size_t>(i)] =
        Vector3(light.color.r, light.color.g, light.color.b) * light.intensity;
  }
  lights_.ambient = RenderSettings::AmbientLight();
}

// Each program keeps its own uniforms: the frame's lights and the camera's matrix are set on
// a program when it is first used after they changed.
void GlRenderer::Use(SurfaceProgram& program) {
  if (&program != program_) {
    glUseProgram(program.shader->Program());
    program_ = &program;
  }
  if (program.lightsFrame != frame_) {
    program.lightsFrame = frame_;
    glUniform3f(program.ambient, lights_.ambient.r, lights_.ambient.g, lights_.ambient.b);
    glUniform3fv(program.lightDirection, Light::kMaxLights, glm::value_ptr(lights_.directions[0]));
    glUniform3fv(program.lightColor, Light::kMaxLights, glm::value_ptr(lights_.colors[0]));
    glUniform1i(program.texture, 0);
  }
  if (program.cameraPass != cameraPass_) {
    program.cameraPass = cameraPass_;
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  }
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
  viewProjection_ = camera.ViewProjectionMatrix();
  ++cameraPass_;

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
  // What the material leaves out is left out of the program. A cutoff of 0 or less discards
  // nothing (alpha is never below 0), and a missing texture would sample white.
  unsigned features = 0;
  if (material.mainTexture) features |= kSurfaceTextured;
  if (material.useVertexColors && gpu.hasColors) {
    features |= kSurfaceVertexColor;
    // Blending a colour between three equal corners gives that colour: flat is the same picture.
    if (gpu.colorPerTriangle) features |= kSurfaceFlatColor;
  }
  if (material.lit) features |= kSurfaceLit;
  if (material.alphaCutoff > 0.0f) features |= kSurfaceCutout;
  // Culled back faces never reach the program: only a double-sided one asks which face it sees.
  if (material.doubleSided) features |= kSurfaceDoubleSided;
  SurfaceProgram& program = shaders_.Get(features, lights_.count);
  if (!program.Valid()) return;
  Use(program);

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

  glUniform4f(program.uvTransform, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
              material.textureOffset.y);
  glUniform4f(program.color, material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform1f(program.alphaCutoff, material.alphaCutoff);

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
