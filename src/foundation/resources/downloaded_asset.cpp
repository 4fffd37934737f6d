#include "foundation/resources/downloaded_asset.h"

#include <exception>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/templates/template_reader.h"
#include "foundation/json/j_object.h"

namespace TavPlugin::Res {

namespace {

namespace Json = TavPlugin::Data::Json;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream contents;
  contents << stream.rdbuf();
  if (stream.bad()) return std::nullopt;
  return std::move(contents).str();
}

}  // namespace

DownloadedAsset MakeDownloadedTemplate(const std::string& path, const std::filesystem::path& file) {
  DownloadedAsset asset;
  if (Engine::Runtime::Current() == nullptr) {
    Engine::Log::Error("[ResManager] The downloaded template '{}' needs an engine runtime", path);
    return asset;
  }
  const std::optional<std::string> contents = ReadFile(file);
  if (!contents) {
    Engine::Log::Error("[ResManager] The downloaded copy {} of '{}' cannot be read", file.string(), path);
    return asset;
  }
  std::shared_ptr<Json::JObject> parsed;
  try {
    parsed = Json::JObject::Parse(*contents);
  } catch (const std::exception&) {
    parsed = nullptr;
  }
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
  asset.templateObject = Engine::Handle<Engine::SceneObject>(root);
  return asset;
}

}  // namespace TavPlugin::Res
