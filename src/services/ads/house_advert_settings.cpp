/*
 * Reads the adverts' limits from JSON text or the built-in resource, and falls back to the
 * struct's defaults when a step fails.
 */
#include "services/ads/house_advert_settings.h"

#include <cmath>

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/json.h"

namespace GameClient::Services {

namespace {

constexpr std::string_view kSettingsResource = "Settings/HouseAdverts";

}  // namespace

HouseAdvertSettings HouseAdvertSettings::Parse(std::string_view text) {
  HouseAdvertSettings settings;
  const auto json = TavPlugin::Data::Json::JObject::OptParse(text, nullptr);
  if (json == nullptr) {
    Engine::Log::Error("[RuvoAds] {} is no JSON object; the default limits are used", kSettingsResource);
    return settings;
  }
  const auto token = (*json)["MaxPictureBytes"];
  // A missing member is allowed and returns without a log line, unlike a wrong value.
  if (token->IsNone()) return settings;
  const std::optional<double> bytes = token->GetDouble();
  // The range is checked before the cast, since a double outside the target's range has no defined
  // conversion. Whole numbers up to 1e15 are exact in a double, so no byte count is rounded.
  if (!bytes || !std::isfinite(*bytes) || *bytes < 1 || *bytes > 1e15 || std::floor(*bytes) != *bytes) {
    Engine::Log::Error("[RuvoAds] MaxPictureBytes in {} is no positive whole number; {} is used",
                       kSettingsResource, settings.maxPictureBytes);
    return settings;
  }
  settings.maxPictureBytes = static_cast<std::uint64_t>(*bytes);
  return settings;
}

HouseAdvertSettings HouseAdvertSettings::Load() {
  if (!Engine::Resources::Exists(kSettingsResource)) return {};
  const auto* file = Engine::Resources::Load<Engine::TextAsset>(kSettingsResource);
  return file != nullptr ? Parse(file->Text()) : HouseAdvertSettings{};
}

}  // namespace GameClient::Services
