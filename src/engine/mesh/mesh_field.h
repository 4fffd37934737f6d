#pragma once
// Mesh fields of templates (a MeshFilter's or a MeshCollider's "mesh"): either the resource path
// of a mesh file (engine/mesh/mesh_resource.h) or a mesh description written inline
// (docs/meshes.md):
//
//   {"class": "MeshFilter", "fields": {"mesh": "Meshes/Apple"}}
//   {"class": "MeshFilter", "fields": {"mesh": {"color": "#C8282D", "parts": [{"shape": "sphere"}]}}}
//
// The mesh is built when the template is read; copies made by Instantiate share it. null leaves
// the field without a mesh.

#include <memory>

#include "engine/mesh/mesh.h"
#include "engine/templates/template_value.h"

namespace Engine {

namespace TemplateValues {
bool ReadMesh(const Json::JToken& token, std::shared_ptr<Mesh>& out, TemplateReadContext& context);
}

template <>
struct TemplateValue<std::shared_ptr<Mesh>> {
  static bool Read(const Json::JToken& token, std::shared_ptr<Mesh>& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return TemplateValues::ReadMesh(token, out, context);
  }
};

}  // namespace Engine
