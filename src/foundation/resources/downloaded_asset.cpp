#include "foundation/resources/downloaded_asset.h"

#include <exception>

#include "engine/log.h"
#include "engine/resources/text_asset.h"
#include "engine/runtime.h"
#include "engine/scene/scene_file.h"
#include "engine/templates/template_reader.h"
#include "foundation/json/j_object.h"

namespace TavPlugin::Res {

namespace {

namespace Json = TavPlugin::Data::Json;

// Only JSON objects can be templates or scenes; checking the first byte keeps a large text or
// binary blob from going through the JSON reader at all.
bool LooksLikeJsonObject(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (text[first] == '{' || text[first] == '/');
}

}  // namespace

DownloadedAsset MakeDownloadedAsset(const std::string& path, std::string contents) {
  std::shared_ptr<Json::JObject> parsed;
  if (LooksLikeJsonObject(contents)) {
    try {
      parsed = Json::JObject::Parse(contents);
    } catch (const std::exception&) {
      parsed = nullptr;  // not JSON after all: a text asset
    }
  }
  const std::string firstKey = parsed && parsed->Count() > 0 ? parsed->Members().front().key : std::string();
  DownloadedAsset asset;
  if (firstKey == "template") {
    if (Engine::Runtime::Current() == nullptr) {
      Engine::Log::Error("[ResManager] The downloaded template '{}' needs an engine runtime", path);
      return asset;
    }
    const Json::JTokenPtr description = (*parsed)["template"];
    Engine::SceneObject* root = Engine::TemplateReader(path).ReadTemplate(*description);
    // Named after the path's last component, as the built-in templates are.
    if (root != nullptr && (!description->IsObject() || !description->AsObject()->Contains("name"))) {
      const std::size_t slash = path.rfind('/');
      root->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    if (root == nullptr) Engine::Log::Error("[ResManager] The downloaded template '{}' does not read", path);
    asset.templateObject = Engine::Handle<Engine::SceneObject>(root);
  } else if (firstKey == "scene") {
    asset.resource = std::make_unique<Engine::SceneFile>((*parsed)["scene"]);
  } else {
    asset.resource = std::make_unique<Engine::TextAsset>(std::move(contents));
  }
  if (asset.resource) asset.resource->SetPath(path);
  return asset;
}

}  // namespace TavPlugin::Res
