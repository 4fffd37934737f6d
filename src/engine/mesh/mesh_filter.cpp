#include "engine/mesh/mesh_filter.h"

namespace Engine {

std::shared_ptr<Mesh> MeshFilter::GetMesh() {
  if (!ownsInstance_) {
    // Editing a mesh that came from a template must not reshape every other copy.
    sharedMesh_ = sharedMesh_ ? std::make_shared<Mesh>(*sharedMesh_) : std::make_shared<Mesh>();
    if (!sharedMesh_->Name().empty()) sharedMesh_->SetName(sharedMesh_->Name() + " (Instance)");
    ownsInstance_ = true;
  }
  return sharedMesh_;
}

}  // namespace Engine
