/*
 * Fits a 12-vertex frame to the camera's view and cuts a screen rect out of it. Prepare does the
 * fitting, from Start and again from each Set, and leaves plane_ and vertices_ for Set to place
 * the hole with. Alpha reaches the mesh only through ApplyColours, so a new value shows from the
 * next Set.
 */
#include "ui/effects/dark_hole.h"

#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "foundation/util/transform_extension_methods.h"
#include "ui/helpers/get_or_add_component.h"

namespace Game {

std::shared_ptr<Engine::Mesh> DarkHole::MakeFrameMesh() {
  auto mesh = std::make_shared<Engine::Mesh>("DarkHole");
  mesh->SetVertices(std::vector<Engine::Vector3>(12, Engine::Vector3(0.0f)));
  mesh->SetTriangles({kFrameTriangles.begin(), kFrameTriangles.end()});
  return mesh;
}

void DarkHole::Start() {
  Prepare();
}

void DarkHole::OnDestroy() {
  // A newer instance may have taken ins_ over in its Awake; the older one must not clear it.
  if (ins_.Get() == this) ins_ = Engine::Handle<DarkHole>();
}

bool DarkHole::Prepare() {
  const Engine::Camera* camera = cam.Get();
  if (camera == nullptr) {
    Engine::Log::Error("camera is null ,darkhole will be disable!");
    return false;
  }
  auto* filter = TavUI::GetOrAddComponent<Engine::MeshFilter>(GetSceneObject());
  if (mesh_ == nullptr) {
    mesh_ = filter->SharedMesh();
    // A 12-vertex mesh already on the filter is kept and written in place, with its own triangles.
    // The choice is made once, as mesh_ is kept from then on.
    if (mesh_ == nullptr || mesh_->VertexCount() != 12) {
      mesh_ = MakeFrameMesh();
      filter->SetMesh(mesh_);
    }
  }
  const float depth = camera->nearClipPlane + 1.0f;
  // Position and scale come before the corners, which are measured relative to this transform.
  GetTransform().SetLocalPosition({0.0f, 0.0f, depth});
  TransformExtensionMethods::CounteractLocalScale(GetTransform());
  std::array<Engine::Vector3, 4> corners = TavPlugin::ViewCorners(*camera, depth, &GetTransform());
  for (Engine::Vector3& corner : corners)
    corner.z = 0.0f;
  plane_ = TavPlugin::MeasurePlane(*camera, corners);
  vertices_ = mesh_->Vertices();
  vertices_.resize(12, Engine::Vector3(0.0f));
  // Outer ring: top-right, top-left, bottom-right, bottom-left.
  vertices_[0] = corners[2];
  vertices_[1] = corners[1];
  vertices_[2] = corners[3];
  vertices_[3] = corners[0];
  mesh_->SetVertices(vertices_);
  ApplyColours();
  return true;
}

void DarkHole::ApplyColours() {
  mesh_->SetColors(std::vector<Engine::Color>(12, Engine::Color{1.0f, 1.0f, 1.0f, Alpha}));
}

void DarkHole::Set(const Engine::Rect& screenRect) {
  if (!Prepare()) return;
  const Engine::Camera& camera = *cam.Get();
  const Engine::Rect hole = TavPlugin::HoleFor(camera, plane_, screenRect, camera.nearClipPlane + 1.0f);
  const Engine::Vector3 topRight{hole.x + hole.width, hole.y + hole.height, 0.0f};
  const Engine::Vector3 topLeft{hole.x, hole.y + hole.height, 0.0f};
  const Engine::Vector3 bottomLeft{hole.x, hole.y, 0.0f};
  const Engine::Vector3 bottomRight{hole.x + hole.width, hole.y, 0.0f};
  // Both rings get the same corners; kFrameTriangles uses only the first.
  for (int ring : {4, 8}) {
    vertices_[ring] = topRight;
    vertices_[ring + 1] = topLeft;
    vertices_[ring + 2] = bottomLeft;
    vertices_[ring + 3] = bottomRight;
  }
  mesh_->SetVertices(vertices_);
  mesh_->RecalculateBounds();
  ApplyColours();
}

void DarkHole::SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh) {
  const Engine::Camera* camera = cam.Get();
  if (camera == nullptr) {
    Engine::Log::Error("camera is null ,darkhole will be disable!");
    return;
  }
  const Engine::Vector3 point = camera->WorldToScreenPoint(worldPos);
  // wh is in pixels: a point showing at (400, 200) with wh (80, 40) gives the rect (360, 180, 80,
  // 40).
  Set({point.x - wh.x / 2.0f, point.y - wh.y / 2.0f, wh.x, wh.y});
}

}  // namespace Game
