#pragma once
// MeshFilter: the mesh of its object, which a MeshRenderer on the same object draws.

#include <memory>

#include "engine/mesh/mesh.h"
#include "engine/mesh/mesh_field.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace Engine {

class MeshFilter : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  // In a template, "mesh" is a mesh file's resource path or an inline description
  // (engine/mesh/mesh_field.h); it becomes the shared mesh.
  static void Describe(ComponentDescriptor<MeshFilter>& d) { d.Property("mesh", &MeshFilter::SetSharedMesh); }

  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : sharedMesh_(std::move(mesh)) {}
  // A copy (Instantiate) shares the mesh and will make its own instance on its first GetMesh.
  MeshFilter(const MeshFilter& other) : Component(other), sharedMesh_(other.sharedMesh_) {}

  // The mesh as it is, possibly shared with other filters; changing it changes them all.
  const std::shared_ptr<Mesh>& SharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ownsInstance_ = false;
  }
  // A mesh only this filter uses, for code that edits it: a shared mesh is copied on the first
  // call, then that copy is kept. An empty filter gets a new empty mesh.
  std::shared_ptr<Mesh> GetMesh();
  // Sets a mesh that this filter treats as its own (GetMesh does not copy it).
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh_ = std::move(mesh);
    ownsInstance_ = true;
  }

 private:
  std::shared_ptr<Mesh> sharedMesh_;
  bool ownsInstance_ = false;
};

}  // namespace Engine
