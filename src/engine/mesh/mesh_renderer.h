#pragma once
// MeshRenderer: draws the mesh of the MeshFilter on its object with its materials, seen by every
// camera whose culling mask holds the object's layer. The mesh is drawn once with each material.
//
// Only renderers that are enabled on active objects are drawn; they are found through
// AllEnabled() without walking the scene.

#include <memory>
#include <string>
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
        .Field("sortingOrder", &MeshRenderer::sortingOrder)
        .Property("sortingLayerName", &MeshRenderer::SetSortingLayerName);
  }

  MeshRenderer() = default;
  explicit MeshRenderer(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
  // A copy (Instantiate) shares the materials and makes its own on its first GetMaterial.
  MeshRenderer(const MeshRenderer& other)
      : Behaviour(other),
        sortingOrder(other.sortingOrder),
        sortingLayerName_(other.sortingLayerName_),
        materials_(other.materials_) {}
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

  // --- Sorting of transparent renderers: by sorting layer, then sortingOrder, then back to front ---
  // The layer and order mean what they mean on a Canvas (engine/scene/sorting_layers.h), so an
  // effect inside a canvas can take that canvas's values. Only the 3D draw order uses them: the
  // UI still draws after the whole scene, so a renderer never draws between two canvases.
  int sortingOrder = 0;
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  // An unknown layer name is logged and the renderer stays on the layer it had.
  void SetSortingLayerName(const std::string& name);
  // The layer's place in SortingLayers (0 for "Default"; an unknown name, after a change of the
  // layer list, also gives 0).
  int SortingLayerValue() const;
  // Layer, then order, as one number: the same arithmetic as Canvas::SortKey.
  long long SortKey() const;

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
  std::string sortingLayerName_ = "Default";
  std::vector<std::shared_ptr<Material>> materials_;
  bool ownsMaterial_ = false;
};

}  // namespace Engine
