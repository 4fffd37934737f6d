#include "client/wall_paper_info.h"

#include <algorithm>

#include "client/bag_module.h"
#include "client/client.h"
#include "client/client_ui.h"
#include "client/item_data.h"
#include "client/wall_paper_data.h"
#include "client/wall_paper_module.h"
#include "engine/log.h"
#include "foundation/localization/localized_util.h"

namespace GameClient {

namespace {

BagModule* ClientBag() {
  Client* client = Client::Ins();
  return client != nullptr ? client->Bag() : nullptr;
}

}  // namespace

bool WallPaperInfo::IsDefault() const {
  return Data->CurrencyType == CurrencyType::None;
}

bool WallPaperInfo::IsUnlock() const {
  if (IsDefault()) return true;
  BagModule* bag = ClientBag();
  if (bag == nullptr || Data->ItemData == nullptr) return false;
  // A query makes no entry: the save file would otherwise gain one per wallpaper looked at.
  const BagItemInfo* owned = bag->Find(Data->ItemData->ID);
  return owned != nullptr && owned->Amount >= 1;
}

bool WallPaperInfo::IsInUse() const {
  return Data->ID == module_->NowIndex();
}

bool WallPaperInfo::Unlock() {
  if (Data->CurrencyType != CurrencyType::Coin) return false;
  BagModule* bag = ClientBag();
  // Checked before any coin moves: a purchase must not pay for an item that cannot be added.
  if (bag == nullptr || Data->ItemData == nullptr) {
    Engine::Log::Error("[WallPaperModule] WallPaper {} has no item to own: nothing is bought", Data->ID);
    return false;
  }
  if (IsUnlock()) {
    Engine::Log::Warning("[WallPaperModule] WallPaper {} is owned already: nothing is bought", Data->ID);
    return false;
  }
  BagItemInfo* coin = bag->Coin();
  const int price = std::max(Data->CurrencyAmount, 0);
  if (coin == nullptr || coin->Amount < price) {
    ClientUi::OpenCoinDialog();
    ClientUi::Tip(TavLocalization::LocalizedUtil::T("UI_LUCKYTURNUPGRADEDIALOG_BTNOK"));
    return false;
  }
  BagModule::Batch batch(*bag);
  if (price > 0) coin->ChangeAmount(-price);
  bag->AddItem(Data->ItemData->ID, 1);
  return true;
}

}  // namespace GameClient
