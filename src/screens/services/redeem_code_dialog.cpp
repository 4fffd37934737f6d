/*
 * Sends the typed code with the app, user and language fields to the service and turns the reply
 * into coins in the bag. Control runs from the OK listener through GetRedeemReward to its
 * callback, which either reports a failure or passes the parsed grant to Grant and then asks the
 * dialog to close. The callback knows the dialog only by a handle and by the opening number taken
 * when the request left, so granting does not depend on the dialog.
 */
#include "screens/services/redeem_code_dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "client/bag_module.h"
#include "client/client.h"
#include "engine/log.h"
#include "foundation/json/j_object.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_util.h"
#include "screens/menu/mod_menu.h"
#include "screens/services/redeem_answer.h"
#include "services/vantor/vantor_center.h"
#include "ui/back/back_target.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/tip/common_tip.h"

namespace Screens {

using TavPlugin::VantorCenter::VantorCenter;
namespace Json = TavPlugin::Data::Json;

namespace {

// Looks the bag up when the answer arrives, not when the request left, and uses nothing of the
// dialog.
void Grant(const RedeemGrant& grant) {
  GameClient::Client* client = GameClient::Client::Ins();
  GameClient::BagModule* bag = client != nullptr ? client->Bag() : nullptr;
  if (bag == nullptr) {
    Engine::Log::Error("[RedeemCodeDialog] redeemed coins have no bag to go to");
    return;
  }
  // One write for the whole answer: the coins and the client's state go out together.
  GameClient::BagModule::Batch batch(*bag);
  batch.SaveEvenIfUnchanged();
  // With no coins to add, AddCoin is skipped but the batch is still committed, as for an answer of
  // [["diamond", 5]].
  if (const int coins = CoinsToAdd(grant.coins); coins > 0) bag->AddCoin(coins, false);
  if (!batch.Commit()) Engine::Log::Error("[RedeemCodeDialog] the redeemed coins could not be saved");
}

}  // namespace

void RedeemCodeDialog::Show() {
  if (ModMenu* menu = ModMenu::Ins()) {
    menu->Overlay(std::vector<std::string>{"UI/AlphaBlock", "UI/RedeemCodeDialog"}, {});
  } else {
    Engine::Log::Warning("[Screens] no menu stack: the redeem code dialog cannot open");
  }
}

// Parts are fetched by position, so these indexes must match the order in the template. Without
// the bind tool the handles stay empty and OK gets no listener.
void RedeemCodeDialog::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[RedeemCodeDialog] the template binds nothing");
    return;
  }
  TxtTip = Engine::Handle<Engine::Text>(bind->GetBindComponent<Engine::Text>(0));
  InputRedeemCodeField = Engine::Handle<Engine::InputField>(bind->GetBindComponent<Engine::InputField>(1));
  TxtPlaceholder = Engine::Handle<Engine::Text>(bind->GetBindComponent<Engine::Text>(2));
  BtnOK = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(3));
  // The listener keeps a handle instead of this and resolves it at each click, so a click that
  // outlives the dialog does nothing.
  const Engine::Handle<RedeemCodeDialog> self(this);
  if (Engine::Button* ok = BtnOK.Get())
    ok->OnClick().AddListener([self] {
      if (RedeemCodeDialog* dialog = self.Get()) dialog->OnOKClick();
    });
}

void RedeemCodeDialog::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  open_ = true;
  // Never reset on close. A request sent in opening 1 whose answer comes during opening 2 carries
  // 1, differs from showing_ and leaves the new opening alone.
  ++showing_;
}

void RedeemCodeDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  open_ = false;
}

void RedeemCodeDialog::OnOKClick() {
  const Engine::InputField* field = InputRedeemCodeField.Get();
  // A missing field reads as empty text and ends in the same tip as an empty one.
  const std::string code = field != nullptr ? field->GetText() : std::string();
  if (code.empty()) {
    TavUI::CommonTip::Show(TavLocalization::LocalizedUtil::T("UI_REDEEMCODEDIALOG_ONOKCLICK"));
    return;
  }
  GetRedeemReward(code);
}

void RedeemCodeDialog::GetRedeemReward(const std::string& redeemCode) {
  const auto& config = VantorCenter::AppConfig();
  const auto& uid = VantorCenter::CurUid();
  auto p = Json::MakeToken<Json::JObject>();
  // Config and uid can both be absent; the key is then sent with an empty string and not left out.
  p->Set("appId", config ? config->AppID : std::string());
  p->Set("pkgType", config ? config->PkgType : std::string());
  p->Set("uid", uid ? *uid : std::string());
  p->Set("code", redeemCode);
  p->Set("lang", std::string(TavPlugin::Localization::Localization::LanguageStr()));
  const Engine::Handle<RedeemCodeDialog> self(this);
  // Copied now, since showing_ may have moved on by the time the callback runs.
  const std::uint64_t showing = showing_;
  VantorCenter::RequestAPI(
      "Client.UseRedeemCode", p,
      [self, showing](const std::optional<std::string>& netErr, const std::optional<std::string>& err,
                      const Json::JTokenPtr& ret) {
        // Tested before the transport error, so when both are set only the service's message is
        // reported.
        if (err) {
          TavUI::CommonTip::Show(*err);
          return;
        }
        if (netErr) {
          Engine::Log::Warning("[RedeemCodeDialog] the redeem request failed: " + *netErr);
          return;
        }
        const std::optional<RedeemGrant> grant = ReadRedeemAnswer(ret);
        if (!grant) {
          Engine::Log::Warning("[RedeemCodeDialog] a redeem answer that is no list of entries: " +
                               (ret ? ret->ToString() : std::string("none")));
          return;
        }
        if (grant->empty) return;
        // Stands outside the handle check: the coins are due even when the dialog is gone, and
        // only the closing needs it.
        Grant(*grant);
        if (RedeemCodeDialog* dialog = self.Get()) dialog->CloseIfShowing(showing);
      });
}

void RedeemCodeDialog::CloseIfShowing(std::uint64_t showing) {
  // The opening must be the one that asked, and the dialog must also be in the stack's top group,
  // because Back would otherwise act on whatever lies above it.
  if (!open_ || showing != showing_) return;
  if (TavUI::UIStack* stack = TavUI::StackWhoseTopGroupHolds(GetSceneObject())) stack->Back(true);
}

}  // namespace Screens
