/*
 * Builds a scene object from a downloaded template file in stages: read, parse, check the shape,
 * build, name. Each failed stage logs its reason and returns the asset still empty.
 */
#include "foundation/resources/downloaded_asset.h"

#include <exception>
#include <optional>

#include "engine/log.h"
#include "engine/platform/platform_file.h"
#include "engine/runtime.h"
#include "engine/templates/template_reader.h"
#include "foundation/json/j_object.h"

namespace TavPlugin::Res {

namespace Json = TavPlugin::Data::Json;

DownloadedAsset MakeDownloadedTemplate(const std::string& path, const std::filesystem::path& file) {
  DownloadedAsset asset;
  if (Engine::Runtime::Current() == nullptr) {
    Engine::Log::Error("[ResManager] The downloaded template '{}' needs an engine runtime", path);
    return asset;
  }
  const std::optional<std::string> contents = Engine::ReadWholeFile(file, "[ResManager]");
  if (!contents) {
    Engine::Log::Error("[ResManager] The downloaded copy {} of '{}' cannot be read", file.string(), path);
    return asset;
  }
  std::shared_ptr<Json::JObject> parsed;
  // Malformed text makes Parse throw; turning that into null lets bad JSON and a wrong shape share
  // the check below.
  try {
    parsed = Json::JObject::Parse(*contents);
  } catch (const std::exception&) {
    parsed = nullptr;
  }
  // "template" must be the first member: {"name": "x", "template": {}} is refused although it
  // holds the key. The count is tested before front(), which needs a member to return.
  if (!parsed || parsed->Count() == 0 || parsed->Members().front().key != "template") {
    Engine::Log::Error("[ResManager] The downloaded copy of '{}' is not a template", path);
    return asset;
  }
  const Json::JTokenPtr description = (*parsed)["template"];
  Engine::SceneObject* root = Engine::TemplateReader(path).ReadTemplate(*description);
  if (root == nullptr) {
    Engine::Log::Error("[ResManager] The downloaded template '{}' does not read", path);
    return asset;
  }
  // Named after the path's last component, as the built-in templates are.
  if (!description->IsObject() || !description->AsObject()->Contains("name")) {
    const std::size_t slash = path.rfind('/');
    root->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  // The asset keeps a handle, not ownership; the object belongs to the runtime.
  asset.templateObject = Engine::Handle<Engine::SceneObject>(root);
  return asset;
}

}  // namespace TavPlugin::Res
