#include "services/vantor/pay_order_settings.h"

#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/json.h"

namespace TavPlugin::VantorCenter {

namespace {

constexpr std::string_view kSettingsResource = "Settings/PayOrder";

}  // namespace

PayOrderSettings PayOrderSettings::Parse(std::string_view text) {
  PayOrderSettings settings;
  const Data::Json::JObjectPtr json = Data::Json::JObject::OptParse(text, nullptr);
  if (json == nullptr) {
    Engine::Log::Error("[PayOrder] {} is no JSON object; the default limits are used", kSettingsResource);
    return settings;
  }
  const Data::Json::JTokenPtr count = (*json)["MaxPayResultCount"];
  if (count->IsNone()) return settings;
  const std::optional<double> value = count->GetDouble();
  if (!value || *value < 1 || *value > 1'000'000'000 ||
      *value != static_cast<double>(static_cast<int>(*value))) {
    Engine::Log::Error("[PayOrder] MaxPayResultCount in {} is no positive whole number; {} is used",
                       kSettingsResource, settings.maxPayResultCount);
    return settings;
  }
  settings.maxPayResultCount = static_cast<int>(*value);
  return settings;
}

PayOrderSettings PayOrderSettings::Load() {
  if (!Engine::Resources::Exists(kSettingsResource)) return {};
  const auto* file = Engine::Resources::Load<Engine::TextAsset>(kSettingsResource);
  return file != nullptr ? Parse(file->Text()) : PayOrderSettings{};
}

}  // namespace TavPlugin::VantorCenter
