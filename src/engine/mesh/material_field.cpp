/*
 * Builds a Material from a JSON object, starting from the defaults and overwriting the settings
 * that are present. Problems with single members go to the context and don't stop the read; only a
 * token that is neither null nor an object makes it fail.
 */
#include "engine/mesh/material_field.h"

#include <optional>

#include "foundation/json/j_object.h"

namespace Engine::TemplateValues {

bool ReadMaterial(const Json::JToken& token, std::shared_ptr<Material>& out, TemplateReadContext& context) {
  if (token.IsNull()) {
    out = nullptr;
    return true;
  }
  const Json::JObjectPtr members = token.GetObject();
  if (!members) {
    context.Error("a material must be an object of material settings");
    return false;
  }
  auto material = std::make_shared<Material>();
  // Kept apart from the material so that a queue of 0 differs from none given.
  std::optional<int> renderQueue;
  for (const auto& member : members->Members()) {
    const std::string_view key = member.key;
    const Json::JToken& value = *member.value;
    if (key == "name") {
      ReadString(value, material->name, context);
    } else if (key == "color") {
      ReadColor(value, material->color, context);
    } else if (key == "vertexColors") {
      ReadBool(value, material->useVertexColors, context);
    } else if (key == "lit") {
      ReadBool(value, material->lit, context);
    } else if (key == "doubleSided") {
      ReadBool(value, material->doubleSided, context);
    } else if (key == "transparent") {
      bool transparent = false;
      // Applied only after a successful read, as SetTransparent(false) would also reset the blend
      // mode and queue.
      if (ReadBool(value, transparent, context)) material->SetTransparent(transparent);
    } else if (key == "renderQueue") {
      long long queue = 0;
      if (ReadInteger(value, 0, 5000, queue, context)) renderQueue = static_cast<int>(queue);
    } else if (key == "alphaCutoff") {
      double cutoff = 0.0;
      if (ReadNumber(value, cutoff, context)) material->alphaCutoff = static_cast<float>(cutoff);
    } else {
      context.Error(fmt::format("unknown material setting \"{}\"; ignored", key));
    }
  }
  // After the loop: "transparent" sets a queue of its own, whichever order the file has.
  if (renderQueue) material->renderQueue = *renderQueue;
  // out is assigned only here or for null, so a failed read leaves the caller's material
  // untouched. With "transparent" true and "renderQueue" 2450, the queue goes to 3000 and then
  // 2450.
  out = std::move(material);
  return true;
}

}  // namespace Engine::TemplateValues
