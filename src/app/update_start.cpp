/*
 * Takes the version code from the configuration shipped with the build and starts the update
 * manager with it. The asset's text is trimmed, decrypted and parsed in turn, and a failure in
 * this chain ends in version code 0.
 */
#include "app/update_start.h"

#include <optional>
#include <string>
#include <string_view>

#include "client/client_config.h"
#include "engine/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_asset.h"
#include "foundation/json/j_object.h"
#include "foundation/security/des_util.h"
#include "services/update/update_manager.h"

namespace App {

namespace {

// The result is a view into text, so it must not outlive it. Blank or empty text gives an empty
// view; "\tab\n" has first 1 and last 2, so two characters, "ab", remain.
std::string_view TrimmedBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

int BuiltInVersionCode() {
  const auto* file = Engine::Resources::Load<Engine::TextAsset>("ClientConfig");
  const std::optional<std::string> text =
      file != nullptr ? TavPlugin::Security::DESUtil::DefaultDecrypt(TrimmedBlanks(file->Text()))
                      : std::nullopt;
  // Null here covers a missing asset, a failed decryption and a failed parse alike.
  const auto options = text ? TavPlugin::Data::Json::JObject::OptParse(*text, nullptr) : nullptr;
  if (options == nullptr) {
    Engine::Log::Error(
        "[App] the built-in ClientConfig cannot be read: the build's version code is taken as 0");
    return 0;
  }
  GameClient::ClientConfig config;
  config.Set(options);
  return config.VersionCode;
}

void StartUpdateManager() {
  if (TavPlugin::Update::UpdateManager* update = TavPlugin::Update::UpdateManager::Ins())
    update->Init(BuiltInVersionCode());
}

}  // namespace App
