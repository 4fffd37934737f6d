/*
 * Builds a flat mesh over a camera's view and moves the four inner vertices that outline its hole.
 * Start finds the camera, measures the view at one depth and hands the mesh to the filter; Set and
 * SetByWorld then reuse that measurement to turn screen pixels into local points. Calls that come
 * before a successful Start change nothing.
 */
#include "ui/effects/quad_mask.h"

#include "engine/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/scene_object.h"
#include "engine/object/transform.h"
#include "engine/platform/platform_screen.h"
#include "ui/helpers/get_or_add_component.h"

namespace TavPlugin {

Engine::Vector2 QuadMask::screenSize() {
  return {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
}

void QuadMask::Start() {
  if (Camera.Get() == nullptr) Camera = Engine::Handle<Engine::Camera>(GetComponent<Engine::Camera>());
  const Engine::Camera* camera = Camera.Get();
  if (camera == nullptr) {
    Engine::Log::Error("camera not found");
    return;
  }
  depth_ = UseCameraZ ? PlaneDepth(*camera) : camera->nearClipPlane;
  // Must come before ViewCorners, which measures relative to this transform. A near plane of 0.3
  // gives a depth of 0.3003.
  if (UseCameraZ) GetTransform().SetLocalPosition({0.0f, 0.0f, depth_});
  // Relative to the mask itself, so a turned or scaled camera still gets its whole view covered.
  std::array<Engine::Vector3, 4> corners = ViewCorners(*camera, depth_, &GetTransform());
  for (Engine::Vector3& corner : corners)
    corner.z = 0.0f;
  plane_ = MeasurePlane(*camera, corners);
  // The hole starts on the outer corners, so each frame triangle has two coinciding points and no
  // area.
  vertices_ = {corners[0], corners[1], corners[2], corners[3],
               corners[0], corners[1], corners[2], corners[3]};
  mesh_ = std::make_shared<Engine::Mesh>("QuadMask");
  mesh_->SetVertices(vertices_);
  mesh_->SetTriangles({kFrameTriangles.begin(), kFrameTriangles.end()});
  mesh_->RecalculateBounds();
  Engine::SceneObject& object = GetSceneObject();
  TavUI::GetOrAddComponent<Engine::MeshFilter>(object)->SetMesh(mesh_);
  TavUI::GetOrAddComponent<Engine::MeshRenderer>(object)->SetSharedMaterial(Material);
}

void QuadMask::Set(const Engine::Rect& screenRect) {
  const Engine::Camera* camera = Camera.Get();
  if (camera == nullptr || mesh_ == nullptr) return;
  const Engine::Rect hole = HoleFor(*camera, plane_, screenRect, depth_);
  // Bottom left, top left, top right, bottom right: kFrameTriangles relies on this order.
  vertices_[4] = {hole.x, hole.y, 0.0f};
  vertices_[5] = {hole.x, hole.y + hole.height, 0.0f};
  vertices_[6] = {hole.x + hole.width, hole.y + hole.height, 0.0f};
  vertices_[7] = {hole.x + hole.width, hole.y, 0.0f};
  mesh_->SetVertices(vertices_);
  mesh_->RecalculateBounds();
}

void QuadMask::SetByWorld(Engine::Vector3 worldPos, Engine::Vector2 wh) {
  const Engine::Camera* camera = Camera.Get();
  if (camera == nullptr) return;
  const Engine::Vector3 point = camera->WorldToScreenPoint(worldPos);
  // A point at (300, 500) with wh (100, 60) gives the rect (250, 470, 100, 60).
  Set({point.x - wh.x / 2.0f, point.y - wh.y / 2.0f, wh.x, wh.y});
}

}  // namespace TavPlugin
