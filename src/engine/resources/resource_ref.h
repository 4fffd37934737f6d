#pragma once
// ResourceRef<T>: a field naming another resource by path (a template, a text asset, later a
// texture or an audio clip), loaded when first asked for. Lazy on purpose: templates that name
// each other would otherwise load each other forever, and a screen's optional art costs nothing
// until it is shown. In files: "UI/Coin" or {"resource": "UI/Coin"}.

#include <string>
#include <string_view>

#include "engine/resources/resource_path.h"
#include "engine/resources/resources.h"
#include "engine/templates/template_value.h"

namespace Engine {

template <typename T>
class ResourceRef {
 public:
  ResourceRef() = default;
  explicit ResourceRef(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  bool IsSet() const { return !path_.empty(); }
  // The resource through Resources::Load (cached there); null with a log line when the path
  // names none of type T, null quietly when no path is set.
  T* Get() const { return path_.empty() ? nullptr : Resources::Load<T>(path_); }

  bool operator==(const ResourceRef&) const = default;

 private:
  std::string path_;
};

namespace TemplateValues {
// A resource path as a string or {"resource": path}, checked like any resource path.
bool ReadResourcePath(const Json::JToken& token, std::string& out, TemplateReadContext& context);
}  // namespace TemplateValues

template <typename T>
struct TemplateValue<ResourceRef<T>> {
  static bool Read(const Json::JToken& token, ResourceRef<T>& out, TemplateReadContext& context,
                   const FieldOptions&) {
    if (token.IsNull()) {
      out = ResourceRef<T>();
      return true;
    }
    std::string path;
    if (!TemplateValues::ReadResourcePath(token, path, context)) return false;
    out = ResourceRef<T>(std::move(path));
    return true;
  }
};

}  // namespace Engine
