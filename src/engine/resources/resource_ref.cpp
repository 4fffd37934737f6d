/*
 * Turns a template's JSON value into a normalized resource path, reporting refusals through the
 * context and leaving out untouched on failure.
 */
#include "engine/resources/resource_ref.h"

namespace Engine::TemplateValues {

bool ReadResourcePath(const Json::JToken& token, std::string& out, TemplateReadContext& context) {
  const Json::JTokenPtr inner = token.IsObject() ? token["resource"] : nullptr;
  // When the member lookup gives null, the object itself is tested and, not being a string, gets
  // the error below.
  const Json::JToken& text = inner ? *inner : token;
  if (!text.IsString()) {
    context.Error("expects a resource path \"Folder/Name\" or {\"resource\": \"Folder/Name\"}");
    return false;
  }
  std::optional<std::string> normalized = NormalizeResourcePath(text.AsString());
  if (!normalized) {
    context.Error(
        fmt::format("'{}' is not a valid resource path (empty, absolute or with \"..\")", text.AsString()));
    return false;
  }
  out = std::move(*normalized);
  return true;
}

}  // namespace Engine::TemplateValues
