#pragma once
// DarkHole: a dimming frame like QuadMask, on a child of its camera one unit behind the near
// plane, for a 12-vertex mesh: outer corners 0 top-right, 1 top-left, 2 bottom-right, 3
// bottom-left; the hole corners twice, 4/8 top-right, 5/9 top-left, 6/10 bottom-left, 7/11
// bottom-right (two rings, so a material can shade the hole's edge apart). Every vertex is white
// at Alpha. Its object's MeshFilter holds the mesh; without a 12-vertex one it makes the standard
// frame. The newest instance is reachable through Ins() until it is destroyed.

#include <array>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/mesh/mesh.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/scene/camera.h"
#include "ui/effects/view_corners.h"

namespace Game {

class DarkHole final : public Engine::Behaviour {
  ENGINE_COMPONENT(DarkHole)

 public:
  static void Describe(Engine::ComponentDescriptor<DarkHole>& d) {
    d.Field("Alpha", &DarkHole::Alpha).Field("cam", &DarkHole::cam);
  }

  // The frame's triangles for the vertex order above (outer ring to the first hole ring).
  static constexpr std::array<std::uint32_t, 24> kFrameTriangles{1, 0, 4, 1, 4, 5, 3, 1, 5, 3, 5, 6,
                                                                 2, 3, 6, 2, 6, 7, 0, 2, 7, 0, 7, 4};
  static std::shared_ptr<Engine::Mesh> MakeFrameMesh();

  static DarkHole* Ins() { return ins_.Get(); }

  float Alpha = 0.5f;
  Engine::Handle<Engine::Camera> cam;

  void Set(const Engine::Rect& screenRect);
  void SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh);

  const std::vector<Engine::Vector3>& Vertices() const { return vertices_; }
  const std::shared_ptr<Engine::Mesh>& FrameMesh() const { return mesh_; }

 protected:
  void Awake() override { ins_ = Engine::Handle<DarkHole>(this); }
  void Start() override;
  void OnDestroy() override;

 private:
  // Measures the view again (the camera may have moved); false, logged, without a camera.
  bool Prepare();
  void ApplyColours();

  inline static Engine::Handle<DarkHole> ins_;
  std::vector<Engine::Vector3> vertices_;
  std::shared_ptr<Engine::Mesh> mesh_;
  TavPlugin::CoveredPlane plane_;
};

}  // namespace Game
