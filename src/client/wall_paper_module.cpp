/*
 * Loads the wallpaper rows at Init, pairs each with a WallPaperInfo that points at it, and keeps
 * the saved id unchecked in nowIndex_. Which wallpaper is in use is worked out again on each
 * NowIndex call, since ownership is read from the bag through WallPaperInfo::IsUnlock. Saving,
 * GetNowUsePaper and IsInUse all go through that call.
 */
#include "client/wall_paper_module.h"

#include <algorithm>

#include "client/client.h"
#include "client/game_module.h"
#include "engine/log.h"
#include "foundation/json/j_object.h"

namespace GameClient {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::MakeToken;

void WallPaperModule::Init(const JsonLiteDB& db, const JObjectPtr& json, std::function<void()> cb) {
  // The infos point into the rows, so they are dropped first.
  infos_.clear();
  rows_.clear();
  const Client* client = Client::Ins();
  const ItemModule* items = client != nullptr ? client->Item() : nullptr;
  if (const auto* table = db["WallPaper"]) {
    auto reader = table->GetReader();
    while (reader.Read()) {
      auto row = WallPaperData::Read(reader, items);
      if (!row) continue;
      if (Find(row->ID) != nullptr) {
        Engine::Log::Error(
            "[WallPaperModule] WallPaper {} appears twice in \"WallPaper\"; the first row is kept", row->ID);
        continue;
      }
      // Each row has its own allocation: when rows_ grows, the address its info holds stays valid.
      rows_.push_back(std::make_unique<WallPaperData>(std::move(*row)));
      infos_.push_back(std::make_unique<WallPaperInfo>(*rows_.back(), *this));
    }
  } else {
    Engine::Log::Error("[WallPaperModule] The config tables hold no table \"WallPaper\"");
  }
  nowIndex_ = 0;
  // Not checked here; NowIndex judges the id whenever it is asked.
  if (json != nullptr) nowIndex_ = (*json)[ToJsonKey()]->Get("NowIndex")->OptInt(0);
  cb();
}

WallPaperModule::JObjectPtr WallPaperModule::ToJsonValue() const {
  auto value = MakeToken<JObject>();
  // Writes the resolved id, not nowIndex_: a saved 106 that the table lacks goes back to disk as
  // 101.
  value->Set("NowIndex", NowIndex());
  return value;
}

const WallPaperData* WallPaperModule::Find(int id) const {
  for (const auto& row : rows_) {
    if (row->ID == id) return row.get();
  }
  return nullptr;
}

WallPaperInfo* WallPaperModule::Info(int id) const {
  for (const auto& info : infos_) {
    if (info->Data->ID == id) return info.get();
  }
  return nullptr;
}

int WallPaperModule::NowIndex() const {
  // A saved id that is not owned (an edited file, an item row gone) is not shown as in use.
  if (const WallPaperInfo* saved = Info(nowIndex_); saved != nullptr && saved->IsUnlock()) return nowIndex_;
  for (const auto& row : rows_) {
    if (row->CurrencyType == CurrencyType::None) return row->ID;
  }
  return nowIndex_;
}

const WallPaperData* WallPaperModule::GetNowUsePaper() const {
  if (const WallPaperData* row = Find(NowIndex())) return row;
  return rows_.empty() ? nullptr : rows_.front().get();
}

std::vector<WallPaperInfo*> WallPaperModule::GetWallPaperList() const {
  std::vector<WallPaperInfo*> list;
  for (const auto& info : infos_)
    list.push_back(info.get());
  std::stable_sort(list.begin(), list.end(), [](const WallPaperInfo* a, const WallPaperInfo* b) {
    return a->Data->Order < b->Data->Order;
  });
  return list;
}

bool WallPaperModule::UsePaper(int id) {
  const WallPaperInfo* info = Info(id);
  if (info == nullptr) {
    Engine::Log::Error("[WallPaperModule] WallPaper {} is not in the table: it is not put in use", id);
    return false;
  }
  if (!info->IsUnlock()) {
    Engine::Log::Error("[WallPaperModule] WallPaper {} is not owned: it is not put in use", id);
    return false;
  }
  // Set before Save, which writes it through ToJsonValue. The event comes last, so listeners find
  // the new id both here and on disk.
  nowIndex_ = id;
  if (Client* client = Client::Ins()) client->Save();
  GameModule::ReFreshWallPaperEvent().Trigger();
  return true;
}

}  // namespace GameClient
