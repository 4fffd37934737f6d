#pragma once
// GlRenderer: the Renderer on OpenGL 3.3 core (within what OpenGL ES 3.0 offers). Needs a
// current context for its whole life (Engine::Window makes one); the framebuffer is taken to be
// Screen::Width() x Screen::Height() pixels, which the window keeps at its drawable size.
//
// Surfaces get a simple lit shader: vertex colour (when the material uses it) * material colour
// * texture, lit by up to Light::kMaxLights directional lights plus the ambient colour, or
// unlit; each draw's program holds only what its material uses (engine/render/gl_surface_shaders.h).
// Fronts are clockwise (engine/mesh/mesh.h); back faces are culled unless double-sided.
//
// Objects that share a mesh and a material draw as one instanced call (engine/scene/draw_batch.h),
// their model matrices read per instance: a board of many objects of few kinds costs a few draws.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gl_mesh_cache.h"
#include "engine/render/gl_surface_shaders.h"
#include "engine/render/png_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/light.h"

namespace Engine {

class Camera;
struct DrawItem;

// What the last frame drew of the cameras' meshes (overlays not counted).
struct FrameStatistics {
  int drawCalls = 0;
  std::int64_t vertices = 0;  // vertices sent, over every draw and instance
  std::int64_t triangles = 0;
};

class GlRenderer final : public Renderer {
 public:
  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // False when the shaders failed to build (logged); RenderFrame then only clears.
  bool Valid() const { return valid_; }

  void RenderFrame() override;
  // The pixels of the frame drawn last, read back before the buffers are swapped.
  RgbaImage ReadPixels() const;
  // ReadPixels into a PNG file; false when it cannot be written (logged).
  bool CaptureToPng(const std::filesystem::path& path) const;

  std::size_t CachedMeshCount() const { return cache_.MeshCount(); }
  const FrameStatistics& LastFrameStatistics() const { return statistics_; }

 private:
  void DrawCamera(const Camera& camera, int width, int height);
  // The batch of instanceCount objects looking like `item`, whose instance data starts at
  // firstInstance in the instance buffer.
  void Draw(const DrawItem& item, std::size_t firstInstance, std::size_t instanceCount);
  void SetLights();
  void Use(SurfaceProgram& program);
  static void PointInstanceAttributes(std::size_t first);

  GlSurfaceShaders shaders_;
  bool valid_ = false;
  SurfaceProgram* program_ = nullptr;  // the one in use, null between frames
  unsigned long long frame_ = 0;
  unsigned long long cameraPass_ = 0;
  Matrix4 viewProjection_{1.0f};
  // The frame's lights, brightest first, as every lit program reads them.
  struct Lights {
    int count = 0;
    std::array<Vector3, Light::kMaxLights> directions{};
    std::array<Vector3, Light::kMaxLights> colors{};
    Color ambient;
  } lights_;
  GlMeshCache cache_;
  GLuint whiteTexture_ = 0;
  GLuint instanceBuffer_ = 0;
  // What a batch's instance attributes read for one object (the shader's aModel, aNormalMatrix).
  struct Instance {
    Matrix4 model;
    glm::mat3 normalMatrix;
  };
  std::vector<Instance> instances_;
  FrameStatistics statistics_;
};

}  // namespace Engine
