#pragma once
// ModuleSlot: the fifteen places of the client's modules, in the fixed order of their creation,
// Init, Ready, saving and Destroy. Later modules rely on earlier ones: the native module answers
// first, the item module comes before the bag and wallpaper modules, whose rows look items up.

#include <array>
#include <cstddef>
#include <string_view>

namespace GameClient {

enum class ModuleSlot {
  Native,
  Event,
  Ads,
  Analytcs,
  Login,
  IAP,
  Notification,
  WordFilter,
  Game,
  Sign,
  LuckyTurn,
  Item,
  Bag,
  WallPaper,
  Player,
};

inline constexpr std::size_t kModuleSlotCount = 15;

inline constexpr std::array<ModuleSlot, kModuleSlotCount> kModuleSlots = {
    ModuleSlot::Native, ModuleSlot::Event,     ModuleSlot::Ads,          ModuleSlot::Analytcs,
    ModuleSlot::Login,  ModuleSlot::IAP,       ModuleSlot::Notification, ModuleSlot::WordFilter,
    ModuleSlot::Game,   ModuleSlot::Sign,      ModuleSlot::LuckyTurn,    ModuleSlot::Item,
    ModuleSlot::Bag,    ModuleSlot::WallPaper, ModuleSlot::Player};

// The class name of the module that belongs in the slot, for log lines.
constexpr std::string_view ModuleSlotName(ModuleSlot slot) {
  constexpr std::array<std::string_view, kModuleSlotCount> names = {
      "NativeModule",    "EventModule",        "AdsModule",        "AnalytcsModule",  "LoginModule",
      "IAPModule",       "NotificationModule", "WordFilterModule", "GameModule",      "DailySignModule",
      "LuckyTurnModule", "ItemModule",         "BagModule",        "WallPaperModule", "PlayerModule"};
  return names[static_cast<std::size_t>(slot)];
}

}  // namespace GameClient
