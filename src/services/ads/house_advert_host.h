#pragma once
// What the house-advert client asks of the rest of the game, filled by the advert module from
// the client config and the native side, and by tests with their own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/json/json.h"

namespace GameClient::Services {

struct HouseAdvertHost {
  // The publisher's app id (ClientConfig::RuvoAppID) and this install's id, sent with every request.
  std::function<std::string()> appId;
  std::function<std::string()> deviceId;
  // A short message to the player (a failed claim); empty: logged only.
  std::function<void(const std::string&)> toast;
  // The weekly hiding window (ClientConfig::AdHideTime); null or absent: none.
  std::function<TavPlugin::Data::Json::JArrayPtr()> adHideTime;
  // Whether adverts may show now under that window; absent: they may.
  std::function<bool(const TavPlugin::Data::Json::JArrayPtr&)> showTimeAllows;
  // Pictures are kept below <persistentDir>/ADImages/.
  std::filesystem::path persistentDir;
  // A picture larger than this is refused (a setting; 4 MiB).
  std::uint64_t maxPictureBytes = std::uint64_t{4} << 20;
};

}  // namespace GameClient::Services
