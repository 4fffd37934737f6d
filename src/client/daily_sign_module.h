#pragma once
// DailySignModule: the seven-day sign-in. Once per local day the player may sign and receives the
// coins of the next day of the cycle, twice as many after a rewarded video. It keeps the days
// signed in the current cycle and the time of the last sign-in, saved under "ModDailySign" as
// {"LastSignTime": stamp, "DayNum": 0..7}.
//
// A missed day does not restart the cycle: the status only tells the dialog (Break). After the
// seventh sign-in DayNum stays 7 until a later day, when CheckSign starts a new cycle at day 1.
// A sign-in is one change: the new stamp and day reach the save file in the same write as the
// coins, so a kill leaves the day either unsigned and unpaid or signed and paid.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "client/base_module.h"
#include "client/client_event.h"
#include "client/item_types.h"

namespace GameClient {

enum class SignItemType : int {
  Coin = 1,
  Diamond = 2,
};

enum class DailyStatus : int {
  None = 0,
  CanGet = 1,
  AlreadyGet = 2,
  // A day or more was missed; signing goes on with the next day all the same.
  Break = 3,
};

// One day of the cycle.
struct SignItemData {
  int DayNum = 0;  // 1..7
  GameClient::SignItemType ItemType = GameClient::SignItemType::Coin;
  GameClient::CurrencyType CurrencyType = GameClient::CurrencyType::Coin;
  int Count = 0;
  std::string ImgPath;
};

class DailySignModule final : public BaseModule {
 public:
  static constexpr std::int64_t ONE_DAY_SECONDS = 86400;
  static constexpr int kCycleDays = 7;

  // --- BaseModule ---
  // Reads the section (DayNum outside 0..7 is brought into it, logged) and runs CheckSign;
  // calls back at once.
  void Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override;
  std::string ToJsonKey() const override { return "ModDailySign"; }
  JObjectPtr ToJsonValue() const override;
  void CheckNotify() {}

  // --- Status (computed from LastSignTime at every query, in local days) ---
  // CanGet when never signed or signed yesterday; AlreadyGet when signed today (or later, with
  // the clock set back); Break when a day or more was missed. Never None.
  GameClient::DailyStatus DailyStatus() const;
  bool IsCanSign() const { return DailyStatus() != GameClient::DailyStatus::AlreadyGet; }

  // --- The cycle ---
  // Starts a new cycle (DayNum 0) when the seventh day was signed on an earlier day.
  void CheckSign();
  // The row of that day; null outside 1..7.
  const SignItemData* GetDayReward(int dayNum) const;
  const std::array<SignItemData, kCycleDays>& Rewards() const;
  // Signs the next day: runs CheckSign, then pays the row's coins (doubled with isAdSign, no
  // toast) and moves the stamp and the day on, all in one save. Null, changing and paying
  // nothing, when today is signed already (a video that ends after a plain sign-in), when there
  // is no next row, or without a bag or its coins.
  const SignItemData* Sign(bool isAdSign);
  // DayNum 0. Nothing calls it: a missed day keeps the cycle going.
  void BreakSign() { DayNum = 0; }

  // --- State ---
  // Days signed in the current cycle, 0..7.
  int DayNum = 0;
  // The last sign-in (SUtility stamp); 0 for never.
  std::int64_t LastSignTime = 0;

 private:
  std::map<int, const SignItemData*> dicReward_;
  ListenerId tomorrowListener_ = 0;
};

}  // namespace GameClient
