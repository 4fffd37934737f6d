#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object with its materials, seen by every
// camera whose culling mask holds the object's layer. The mesh is drawn once with each material.
//
// Only renderers that are enabled on active objects are drawn; they are found through
// AllEnabled() without walking the scene.

#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/mesh/material.h"
#include "engine/mesh/material_field.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace Engine {

class Mesh;

class MeshRenderer : public Behaviour {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  // In a template, "material" (the first) or "materials" (all of them) are written inline
  // (engine/mesh/material_field.h). A renderer given neither draws nothing.
  static void Describe(ComponentDescriptor<MeshRenderer>& d) {
    d.Property("material", &MeshRenderer::SetSharedMaterial)
        .Property("materials", &MeshRenderer::SetSharedMaterials)
        .Field("sortingOrder", &MeshRenderer::sortingOrder);
  }

  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // A copy (Instantiate) shares the materials and makes its own on its first GetMaterial.
  MeshRenderer(const MeshRenderer& other)
      : Behaviour(other), sortingOrder(other.sortingOrder), materials_(other.materials_) {}
  ~MeshRenderer() override;

  // --- Materials ---
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
  }
  // The first material; null when there is none.
  std::shared_ptr<Material> SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
  }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // A material only this renderer uses: the shared first material is copied on the first call
  // (a renderer without one gets a new default material), then that copy is kept.
  std::shared_ptr<Material> GetMaterial();

  // --- Sorting of transparent renderers: by sortingOrder, then back to front ---
  int sortingOrder = 0;

  // --- Queries ---
  // The mesh of the MeshFilter on the same object; null without one.
  std::shared_ptr<Mesh> GetMesh() const;
  // The world-space box around the mesh; zero size at the object's position without a mesh.
  Bounds WorldBounds() const;

  // Enabled renderers on active objects of the current runtime, in the order they were enabled.
  static std::vector<MeshRenderer*> AllEnabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsMaterial_ = false;
};

}  // namespace Engine
