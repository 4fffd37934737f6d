#pragma once
// QuadMask: dims the whole view of its camera except one rectangular hole (a tutorial spotlight).
// It sits on a child of the camera, just beyond the near plane (exactly on it, the GPU's clipping
// would cut it away), and draws a frame of four quads between
// the view's edges and the hole with its Material. Until Set gives a hole it equals the outer
// edge, so nothing shows.

#include <array>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/mesh/material.h"
#include "engine/mesh/material_field.h"
#include "engine/mesh/mesh.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/scene/camera.h"
#include "ui/effects/view_corners.h"

namespace TavPlugin {

class QuadMask final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuadMask)

 public:
  static void Describe(Engine::ComponentDescriptor<QuadMask>& d) {
    d.Field("Camera", &QuadMask::Camera)
        .Field("Material", &QuadMask::Material)
        .Field("UseCameraZ", &QuadMask::UseCameraZ);
  }

  // The triangles of the frame between the outer corners 0-3 and the hole corners 4-7.
  static constexpr std::array<std::uint32_t, 24> kFrameTriangles{5, 4, 0, 5, 0, 1, 6, 5, 1, 6, 1, 2,
                                                                 7, 6, 2, 7, 2, 3, 4, 7, 3, 4, 3, 0};

  Engine::Handle<Engine::Camera> Camera;
  std::shared_ptr<Engine::Material> Material;
  bool UseCameraZ = true;

  // The hole at a rect of screen pixels (x, y of its bottom-left corner).
  void Set(const Engine::Rect& screenRect);
  // The hole of wh pixels centred on where worldPos shows.
  void SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh);

  // The view's corners at depth (see ViewCorners), relativeTo's local space when given.
  static std::array<Engine::Vector3, 4> GetWorldCorners(const Engine::Camera& camera, float depth,
                                                        const Engine::Transform* relativeTo = nullptr) {
    return ViewCorners(camera, depth, relativeTo);
  }
  static Engine::Vector2 screenSize();
  // How far in front of the camera the mask sits with UseCameraZ: a thousandth beyond the near
  // plane.
  static float PlaneDepth(const Engine::Camera& camera) { return camera.nearClipPlane * 1.001f; }

  const std::vector<Engine::Vector3>& Vertices() const { return vertices_; }
  const std::shared_ptr<Engine::Mesh>& FrameMesh() const { return mesh_; }

 protected:
  void Start() override;

 private:
  std::vector<Engine::Vector3> vertices_;
  std::shared_ptr<Engine::Mesh> mesh_;
  CoveredPlane plane_;
  float depth_ = 0.0f;  // in front of the camera, where the frame is measured
};

}  // namespace TavPlugin
