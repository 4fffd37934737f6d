#include "engine/mesh/mesh_field.h"

#include "engine/mesh/mesh_builder.h"
#include "engine/mesh/mesh_description_parse.h"
#include "engine/mesh/mesh_resource.h"

namespace Engine::TemplateValues {

bool ReadMesh(const Json::JToken& token, std::shared_ptr<Mesh>& out, TemplateReadContext& context) {
  if (token.IsNull()) {
    out = nullptr;
    return true;
  }
  if (token.IsString()) {
    std::shared_ptr<Mesh> loaded = MeshResources::Load(token.AsString());
    if (loaded == nullptr) {
      context.Error(fmt::format("no mesh file '{}'", token.AsString()));
      return false;
    }
    out = std::move(loaded);
    return true;
  }
  if (token.IsObject()) {
    // The description's own problems are logged by the parser, part by part; what it could read
    // still makes the mesh.
    out = BuildMesh(ParseMeshDescription(token, "inline mesh"));
    return true;
  }
  context.Error("must be a mesh file's resource path or a mesh description object");
  return false;
}

}  // namespace Engine::TemplateValues
