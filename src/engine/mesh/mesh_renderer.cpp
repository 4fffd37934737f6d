/*
 * Keeps one list of enabled renderers for the whole process and answers questions about materials,
 * sorting and bounds from current state. The enable, disable and destroy callbacks and the
 * destructor all go through Forget, so the raw pointers in the list leave it with their renderers.
 * SetSharedMaterial and GetMaterial both work on the first material slot, and ownsMaterial_
 * records whether that slot holds a private copy. Mesh and bounds are looked up on each call, not
 * cached.
 */
#include "engine/mesh/mesh_renderer.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/mesh/mesh.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "engine/scene/sorting_layers.h"

namespace Engine {

namespace {

std::vector<MeshRenderer*>& EnabledRenderers() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}

// Does nothing for a renderer that is not listed, so callers may repeat it in any order.
void Forget(MeshRenderer* renderer) {
  auto& renderers = EnabledRenderers();
  renderers.erase(std::remove(renderers.begin(), renderers.end(), renderer), renderers.end());
}

}  // namespace

MeshRenderer::~MeshRenderer() {
  Forget(this);
}

void MeshRenderer::OnEnable() {
  // Removing first keeps a renderer from being listed twice, and one enabled again moves to the
  // end.
  Forget(this);
  EnabledRenderers().push_back(this);
}

void MeshRenderer::OnDisable() {
  Forget(this);
}

void MeshRenderer::OnDestroy() {
  Forget(this);
}

void MeshRenderer::SetSortingLayerName(const std::string& name) {
  if (!SortingLayers::Exists(name)) {
    Log::Error("[Render] MeshRenderer '{}': no sorting layer '{}'; it stays on '{}'", Name(), name,
               sortingLayerName_);
    return;
  }
  sortingLayerName_ = name;
}

int MeshRenderer::SortingLayerValue() const {
  return SortingLayers::ValueOf(sortingLayerName_);
}

long long MeshRenderer::SortKey() const {
  return SortingLayers::SortKey(SortingLayerValue(), sortingOrder);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty())
    materials_.push_back(std::move(material));
  else
    materials_.front() = std::move(material);
  // The slot now holds a shared material, so the next GetMaterial must copy before handing it out
  // for editing.
  ownsMaterial_ = false;
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
  // An empty or null first slot gets a new material even when the flag is set, so the result is
  // never null.
  if (!ownsMaterial_ || materials_.empty() || !materials_.front()) {
    const std::shared_ptr<Material> shared = SharedMaterial();
    auto own = shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
    if (materials_.empty())
      materials_.push_back(own);
    else
      materials_.front() = own;
    ownsMaterial_ = true;
  }
  return materials_.front();
}

std::shared_ptr<Mesh> MeshRenderer::GetMesh() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  return filter != nullptr ? filter->SharedMesh() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
  const std::shared_ptr<Mesh> mesh = GetMesh();
  const Transform& transform = GetTransform();
  if (!mesh) return {transform.Position(), Vector3(0.0f)};
  return mesh->GetBounds().Transformed(transform.LocalToWorldMatrix());
}

std::vector<MeshRenderer*> MeshRenderer::AllEnabled() {
  std::vector<MeshRenderer*> found;
  // The list spans runtimes, so renderers of any but the current one are left out.
  for (MeshRenderer* renderer : EnabledRenderers())
    if (&renderer->GetSceneObject().GetRuntime() == Runtime::Current()) found.push_back(renderer);
  return found;
}

}  // namespace Engine
