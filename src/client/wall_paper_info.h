#pragma once
// WallPaperInfo: a wallpaper as the panel shows it: owned or not, in use or not, and its purchase.

namespace GameClient {

struct WallPaperData;
class WallPaperModule;

class WallPaperInfo {
 public:
  WallPaperInfo(const WallPaperData& data, const WallPaperModule& module) : Data(&data), module_(&module) {}

  // Free, or at least one of its item owned.
  bool IsUnlock() const;
  // Its id is the module's NowIndex.
  bool IsInUse() const;
  // Free (CurrencyType None).
  bool IsDefault() const;

  // Buys a coin wallpaper: its price in coins and one of its item, in one save. With too few
  // coins, the coin dialog and the toast "UI_LUCKYTURNUPGRADEDIALOG_BTNOK" instead. It does not
  // put the wallpaper in use. False, taking nothing, for a wallpaper that is not for coins, is
  // owned already or has no item row, and when the coins do not suffice.
  bool Unlock();

  const WallPaperData* Data;

 private:
  const WallPaperModule* module_;
};

}  // namespace GameClient
