#pragma once
// Material fields of templates (a MeshRenderer's "material", and each of its "materials"): the
// material written inline, every member optional:
//
//   {"color": "#FFFFFF", "vertexColors": true, "lit": true, "transparent": false,
//    "doubleSided": false, "renderQueue": 2000, "alphaCutoff": 0, "name": "Apple"}
//
// "transparent" switches blending and the queue together (Material::SetTransparent); a
// "renderQueue" given as well wins. Each template read makes its own material, which copies made
// by Instantiate share. null leaves the field without a material.

#include <memory>

#include "engine/mesh/material.h"
#include "engine/templates/template_value.h"

namespace Engine {

namespace TemplateValues {
bool ReadMaterial(const Json::JToken& token, std::shared_ptr<Material>& out, TemplateReadContext& context);
}

template <>
struct TemplateValue<std::shared_ptr<Material>> {
  static bool Read(const Json::JToken& token, std::shared_ptr<Material>& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return TemplateValues::ReadMaterial(token, out, context);
  }
};

}  // namespace Engine
