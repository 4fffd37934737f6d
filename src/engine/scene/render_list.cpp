#include "engine/scene/render_list.h"

#include <algorithm>

#include "engine/mesh/material.h"
#include "engine/mesh/mesh.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/object/transform.h"
#include "engine/scene/camera.h"

namespace Engine {

namespace {

// The largest stretch the matrix gives any direction (its longest column, short of a shear).
float LargestScale(const Matrix4& model) {
  return std::max(
      {glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
}

}  // namespace

std::vector<DrawItem> CollectDrawItems(const Camera& camera) {
  std::vector<DrawItem> items;
  const Transform& eye = camera.GetTransform();
  const Vector3 eyePosition = eye.Position();
  const Vector3 forward = eye.Forward();
  for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
    std::shared_ptr<Mesh> mesh = renderer->GetMesh();
    if (!mesh || mesh->TriangleCount() == 0) continue;
    const Bounds bounds = renderer->WorldBounds();
    const float radius = glm::length(bounds.extents);
    if (!camera.ShouldDraw(renderer->GetSceneObject().Layer(), bounds.center, radius)) continue;
    const float depth = glm::dot(bounds.center - eyePosition, forward);
    if (depth + radius < camera.nearClipPlane) continue;  // wholly behind the near plane
    const Matrix4& model = renderer->GetTransform().LocalToWorldMatrix();
    // The mesh's own bounds scaled, not the world box: a turned object keeps its detail level.
    const float nearest = std::max(depth - radius, camera.nearClipPlane);
    const float pixels =
        glm::length(mesh->GetBounds().extents) * LargestScale(model) * camera.PixelsPerUnit(nearest);
    std::shared_ptr<Mesh> coarser = mesh->DetailForPixels(pixels);
    for (const auto& material : renderer->SharedMaterials()) {
      if (!material) continue;
      // The coarser levels leave out faces that opaque parts hide, which a see-through one shows.
      const bool coarserServes = coarser != nullptr && !material->IsTransparent();
      items.push_back({renderer, coarserServes ? coarser : mesh, material, model, depth});
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.material->renderQueue != b.material->renderQueue)
      return a.material->renderQueue < b.material->renderQueue;
    // Equal queues here, so the queue alone decides the direction and the order stays consistent.
    if (a.material->renderQueue >= kFirstTransparentQueue) {
      const long long keyA = a.renderer->SortKey();
      const long long keyB = b.renderer->SortKey();
      if (keyA != keyB) return keyA < keyB;
      return a.viewDepth > b.viewDepth;
    }
    return a.viewDepth < b.viewDepth;
  });
  return items;
}

}  // namespace Engine
