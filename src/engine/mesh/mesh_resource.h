#pragma once
// Mesh files among the resources: a .json file whose one member is "mesh", holding a mesh
// description (docs/meshes.md), loaded by resource path and built once:
//
//   resources/Meshes/Apple.json:  {"mesh": {"name": "Apple", "color": "#C8282D", "parts": [...]}}
//   std::shared_ptr<Mesh> apple = MeshResources::Load("Meshes/Apple");
//
// The "mesh" wrapper is what tells a mesh file from other JSON data, as "template" and "scene" do
// for Resources; without it the file is some other text asset and is refused. Resources loads
// the file's text (and caches it); the mesh built from it is kept until Resources drops or
// replaces that text (UnloadAll, another folder), so every filter naming the path shares one
// mesh. Main thread.

#include <memory>
#include <string_view>

#include "engine/mesh/mesh.h"

namespace Engine {

class MeshResources {
 public:
  // The mesh of the file at path; null (logged) when there is no such file or it is no mesh
  // file. A description with bad parts still gives a mesh of its good parts (docs/meshes.md).
  static std::shared_ptr<Mesh> Load(std::string_view path);
  // The mesh of a mesh file's text; null (logged with source) when the text is no mesh file.
  static std::shared_ptr<Mesh> FromText(std::string_view text, std::string_view source);
};

}  // namespace Engine
