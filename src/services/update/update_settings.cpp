#include "services/update/update_settings.h"

#include <cmath>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/json.h"

namespace TavPlugin::Update {

namespace {

constexpr std::string_view kSettingsResource = "Settings/Update";

void Read(const Data::Json::JObject& settings, std::string_view name, float& value) {
  const Data::Json::JTokenPtr token = settings[name];
  if (token->IsNone()) return;
  const std::optional<double> seconds = token->GetDouble();
  if (!seconds || !std::isfinite(*seconds) || *seconds <= 0) {
    Engine::Log::Error("[UpdateManager] {} in {} is no positive number of seconds; {} is used", name,
                       kSettingsResource, value);
    return;
  }
  value = static_cast<float>(*seconds);
}

}  // namespace

UpdateSettings UpdateSettings::Parse(std::string_view text) {
  UpdateSettings settings;
  const Data::Json::JObjectPtr json = Data::Json::JObject::OptParse(text, nullptr);
  if (json == nullptr) {
    Engine::Log::Error("[UpdateManager] {} is no JSON object; the default time-outs are used",
                       kSettingsResource);
    return settings;
  }
  Read(*json, "CheckTimeOutSeconds", settings.checkTimeOutSeconds);
  Read(*json, "PatchStallSeconds", settings.downloadStallSeconds);
  return settings;
}

UpdateSettings UpdateSettings::Load() {
  if (!Engine::Resources::Exists(kSettingsResource)) return {};
  const auto* file = Engine::Resources::Load<Engine::TextAsset>(kSettingsResource);
  return file != nullptr ? Parse(file->Text()) : UpdateSettings{};
}

}  // namespace TavPlugin::Update
