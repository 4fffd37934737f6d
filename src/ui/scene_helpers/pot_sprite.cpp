/*
 * Start creates the mesh and material and attaches them to the object, adding a renderer and
 * filter if needed. The setters only store values and raise needsUpdate_; LateUpdate then calls
 * Rebuild, which refills that same mesh and material.
 */
#include "ui/scene_helpers/pot_sprite.h"

#include <vector>

#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/scene_object.h"
#include "ui/helpers/get_or_add_component.h"

namespace TavUI {

// Copies the settings but not the mesh or material, so a copy makes its own in Start and neither
// redraws the other's quad. The texture stays shared.
PotSprite::PotSprite(const PotSprite& other)
    : Engine::Behaviour(other),
      texture_(other.texture_),
      color_(other.color_),
      size_(other.size_),
      transparent_(other.transparent_) {}

void PotSprite::SetTexture(std::shared_ptr<Engine::Texture2D> texture) {
  // Compares pointers, so new pixels in the same texture object do not trigger a rebuild.
  if (texture == texture_) return;
  texture_ = std::move(texture);
  needsUpdate_ = true;
}

void PotSprite::SetSize(Engine::Vector2 size) {
  if (size == size_) return;
  size_ = size;
  needsUpdate_ = true;
}

void PotSprite::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  needsUpdate_ = true;
}

void PotSprite::Start() {
  material_ = std::make_shared<Engine::Material>(transparent_ ? kTransparentShader : kOpaqueShader);
  Engine::SceneObject& object = GetSceneObject();
  auto* renderer = GetOrAddComponent<Engine::MeshRenderer>(object);
  auto* filter = GetOrAddComponent<Engine::MeshFilter>(object);
  mesh_ = std::make_shared<Engine::Mesh>("PotSprite");
  filter->SetMesh(mesh_);
  renderer->SetSharedMaterial(material_);
  // Forces the first build even if no setter was called.
  needsUpdate_ = true;
}

void PotSprite::LateUpdate() {
  // Setters may run before Start; the flag then waits until there is a mesh.
  if (needsUpdate_ && mesh_ != nullptr) Rebuild();
}

void PotSprite::Rebuild() {
  needsUpdate_ = false;
  ++rebuilds_;
  // A width of 300 pixels gives 3 units, so x runs from -1.5 to 1.5.
  const float w = size_.x * 0.01f;
  const float h = size_.y * 0.01f;
  mesh_->Clear();
  mesh_->SetVertices(
      {{-w / 2, -h / 2, 0.0f}, {-w / 2, h / 2, 0.0f}, {w / 2, h / 2, 0.0f}, {w / 2, -h / 2, 0.0f}});
  // The corners go bottom left, top left, top right, bottom right; the two triangles share the
  // diagonal from 0 to 2.
  mesh_->SetTriangles({0, 1, 2, 2, 3, 0});
  // Same corner order as the vertices; changing one list alone would turn or mirror the picture.
  mesh_->SetUv({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
  // One colour per vertex, which shows because useVertexColors is set below.
  mesh_->SetColors(std::vector<Engine::Color>(4, color_));
  // Normals and bounds derive from the vertices and triangles, so they come after both.
  mesh_->RecalculateNormals();
  mesh_->RecalculateBounds();
  // Both sprite shaders: unlit, drawn from either side so the winding never hides the quad.
  material_->name = transparent_ ? kTransparentShader : kOpaqueShader;
  material_->lit = false;
  material_->doubleSided = true;
  material_->useVertexColors = true;
  // Set again on each rebuild, since transparency may have changed after Start chose the shader.
  material_->SetTransparent(transparent_);
  material_->mainTexture = texture_;
}

}  // namespace TavUI
