/*
 * Answers shader property names from a material's stencil settings, maps shader names to the UI
 * shaders and hands out the two shared materials. Each shared material is built on first use and
 * kept in a function-local static, so later calls return the same pointer, which comparisons with
 * GreyUiMaterial() depend on.
 */
#include "engine/ui/ui_material.h"

#include "engine/log.h"

namespace Engine {

// Integers and enums come back as floats: a default material gives 8 for "_StencilComp" (Always)
// and 15 for "_ColorMask".
std::optional<float> UiMaterial::GetFloat(std::string_view property) const {
  if (property == "_Stencil") return static_cast<float>(stencil.reference);
  if (property == "_StencilComp") return static_cast<float>(stencil.compare);
  if (property == "_StencilOp") return static_cast<float>(stencil.pass);
  if (property == "_StencilReadMask") return static_cast<float>(stencil.readMask);
  if (property == "_StencilWriteMask") return static_cast<float>(stencil.writeMask);
  if (property == "_ColorMask") return static_cast<float>(stencil.colorMask);
  Log::Error("[UI] UiMaterial '{}': no float property '{}'", name, property);
  return std::nullopt;
}

bool UiMaterial::HasProperty(std::string_view property) const {
  // "_MainTex" and "_Color" count as present although GetFloat has no float for them.
  return property == "_Stencil" || property == "_StencilComp" || property == "_StencilOp" ||
         property == "_StencilReadMask" || property == "_StencilWriteMask" || property == "_ColorMask" ||
         property == "_MainTex" || property == "_Color";
}

std::optional<UiShader> FindUiShader(std::string_view name) {
  if (name == "UI/Default") return UiShader::Default;
  if (name == "UI/Default-Grey") return UiShader::Grey;
  return std::nullopt;
}

const std::shared_ptr<UiMaterial>& DefaultUiMaterial() {
  static const std::shared_ptr<UiMaterial> material = std::make_shared<UiMaterial>();
  return material;
}

const std::shared_ptr<UiMaterial>& GreyUiMaterial() {
  static const std::shared_ptr<UiMaterial> material = [] {
    auto grey = std::make_shared<UiMaterial>("UI/Default-Grey");
    grey->shader = UiShader::Grey;
    return grey;
  }();
  return material;
}

}  // namespace Engine
