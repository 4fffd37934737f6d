#pragma once
// The vibration switch as the player leaves it in the settings, and whether a vibration then
// reaches the phone: the cases each layer that vibrates is held to, from the player module to a
// tap on the board.

#include <optional>

#include "foundation/storage/player_prefs_aes.h"

namespace GameClient::Testing {

struct VibrationSettingCase {
  const char* name;
  std::optional<bool> setting;  // nothing stored: the default
  bool vibrates;

  // Stores the switch as this case leaves it; the default case stores nothing. The key is spelt
  // out, as the saved preferences of earlier versions spell it.
  void Store() const {
    if (setting) TavPlugin::PlayerPrefsAES::SetBool("SettingVibration", *setting);
  }
};

// The default comes first, while nothing is stored yet.
inline constexpr VibrationSettingCase kVibrationSettingCases[] = {
    {"by default", std::nullopt, true}, {"switched off", false, false}, {"switched on", true, true}};

}  // namespace GameClient::Testing
