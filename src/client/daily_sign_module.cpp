#include "client/daily_sign_module.h"

#include <algorithm>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/game_module.h"
#include "engine/log.h"
#include "engine/time/wall_clock.h"
#include "foundation/json/j_object.h"
#include "foundation/util/s_utility.h"

namespace GameClient {
namespace {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

constexpr const char* kLastSignTime = "LastSignTime";
constexpr const char* kDayNum = "DayNum";

const std::array<SignItemData, DailySignModule::kCycleDays> kRewards = {{
    {1, SignItemType::Coin, CurrencyType::Coin, 100, "Icon_LuckTurnCoin1"},
    {2, SignItemType::Coin, CurrencyType::Coin, 200, "Icon_LuckTurnCoin2"},
    {3, SignItemType::Coin, CurrencyType::Coin, 300, "Icon_LuckTurnCoin2"},
    {4, SignItemType::Coin, CurrencyType::Coin, 400, "Icon_LuckTurnCoin3"},
    {5, SignItemType::Coin, CurrencyType::Coin, 500, "Icon_LuckTurnCoin4"},
    {6, SignItemType::Coin, CurrencyType::Coin, 600, "Icon_LuckTurnCoin4"},
    {7, SignItemType::Coin, CurrencyType::Coin, 700, "Icon_LuckTurnCoin5"},
}};

}  // namespace

void DailySignModule::Init(const JsonLiteDB& /*db*/, const JObjectPtr& json, std::function<void()> cb) {
  // The status is computed from the stamp at every query: the new day needs no work here.
  tomorrowListener_ = GameModule::EventOnTomorrow().Register([](const ClientEvent&, const EventArgs&) {});
  dicReward_.clear();
  for (const SignItemData& row : kRewards)
    dicReward_[row.DayNum] = &row;

  LastSignTime = 0;
  DayNum = 0;
  if (json) {
    const auto section = (*json)[ToJsonKey()];
    if (section->IsObject()) {
      LastSignTime = (*section)[kLastSignTime]->OptLong(0);
      const std::int64_t day = (*section)[kDayNum]->OptLong(0);
      DayNum = static_cast<int>(std::clamp<std::int64_t>(day, 0, kCycleDays));
      if (DayNum != day) Engine::Log::Error("[DailySignModule] a saved day {} is read as {}", day, DayNum);
    }
  }
  CheckSign();
  cb();
}

void DailySignModule::Destroy() {
  GameModule::EventOnTomorrow().Remove(tomorrowListener_);
  tomorrowListener_ = 0;
}

DailySignModule::JObjectPtr DailySignModule::ToJsonValue() const {
  auto value = MakeToken<JObject>();
  value->Set(kLastSignTime, LastSignTime);
  value->Set(kDayNum, DayNum);
  return value;
}

GameClient::DailyStatus DailySignModule::DailyStatus() const {
  if (LastSignTime == 0) return DailyStatus::CanGet;
  const std::int64_t today = SUtility::Stamp_Today_00_00_00();
  if (LastSignTime >= today) return DailyStatus::AlreadyGet;
  // Yesterday's midnight, not today's less a fixed day: a day a DST change shortens or lengthens
  // still counts as one.
  if (LastSignTime >= Engine::WallClock::LocalMidnight(today - 1)) return DailyStatus::CanGet;
  return DailyStatus::Break;
}

void DailySignModule::CheckSign() {
  if (DayNum >= kCycleDays && DailyStatus() != DailyStatus::AlreadyGet) DayNum = 0;
}

const SignItemData* DailySignModule::GetDayReward(int dayNum) const {
  const auto found = dicReward_.find(dayNum);
  return found != dicReward_.end() ? found->second : nullptr;
}

const std::array<SignItemData, DailySignModule::kCycleDays>& DailySignModule::Rewards() const {
  return kRewards;
}

const SignItemData* DailySignModule::Sign(bool isAdSign) {
  // A dialog left open across midnight, or a video that ends after a plain sign-in, still asks:
  // the module, not the caller, decides whether the day may be signed.
  CheckSign();
  if (DailyStatus() == DailyStatus::AlreadyGet) {
    Engine::Log::Warning("[DailySignModule] today is signed already: nothing is paid");
    return nullptr;
  }
  const SignItemData* row = GetDayReward(DayNum + 1);
  if (row == nullptr) {
    Engine::Log::Error("[DailySignModule] no reward for day {}: nothing is paid", DayNum + 1);
    return nullptr;
  }
  Client* client = Client::Ins();
  BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  if (bag == nullptr) {
    Engine::Log::Error("[DailySignModule] no bag: the day is not signed");
    return nullptr;
  }
  // A day signed without its coins would be lost for good.
  if (row->ItemType == SignItemType::Coin && bag->Coin() == nullptr) {
    Engine::Log::Error("[DailySignModule] the bag holds no coins: the day is not signed");
    return nullptr;
  }
  BagModule::Batch batch(*bag);
  batch.SaveEvenIfUnchanged();
  LastSignTime = SUtility::Stamp_NowDateTime();
  DayNum += 1;
  if (row->ItemType == SignItemType::Coin) bag->AddCoin(isAdSign ? row->Count * 2 : row->Count, false);
  batch.Commit();
  return row;
}

}  // namespace GameClient
