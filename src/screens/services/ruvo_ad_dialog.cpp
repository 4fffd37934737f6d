/*
 * Opens the house advert over the menu, fills in its picture and QR code once they load, and
 * claims its reward. Show takes the record from the advert module, and Open passes it with the
 * handler through the menu stack to OnUIShowArgs, which stores both and starts the load. The load
 * and claim callbacks check their opening number through Showing before touching the dialog, while
 * Update counts down to the back button. OnUIClose ends the opening and tells the module.
 */
#include "screens/services/ruvo_ad_dialog.h"

#include <any>
#include <string>
#include <vector>

#include "client/client.h"
#include "engine/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "screens/menu/mod_menu.h"
#include "services/ads/ads_module.h"
#include "ui/back/back_target.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/tip/common_tip.h"

namespace Screens {

using GameClient::Services::RuvoAdInfo;

namespace {

GameClient::AdsModule* Ads() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client != nullptr ? client->Ads() : nullptr;
}

void SetShown(Engine::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void RuvoAdDialog::Show(OnReward handler) {
  GameClient::AdsModule* ads = Ads();
  std::shared_ptr<RuvoAdInfo> ad = ads != nullptr ? ads->RuvoAdInfo() : nullptr;
  if (ad == nullptr) return;
  Open(ad, std::move(handler));
}

bool RuvoAdDialog::Open(const std::shared_ptr<RuvoAdInfo>& ad, OnReward handler) {
  ModMenu* menu = ModMenu::Ins();
  if (ad == nullptr || menu == nullptr) {
    Engine::Log::Warning("[Screens] the house advert cannot open: no advert or no menu stack");
    return false;
  }
  // These two values line up with the parameters of OnUIShowArgs in order and type. std::any hides
  // the types, so the compiler does not catch a mismatch here.
  menu->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/RuvoAdDialog"},
                {std::any(ad), std::any(std::move(handler))});
  return true;
}

void RuvoAdDialog::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[RuvoAdDialog] the template binds nothing");
    return;
  }
  img = Engine::Handle<Engine::RawImage>(bind->GetBindComponent<Engine::RawImage>(0));
  QRCode = Engine::Handle<Engine::RawImage>(bind->GetBindComponent<Engine::RawImage>(1));
  btnBack = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(2));
  // The two marks are bound by their Image but kept as scene objects, because only their active
  // state is switched.
  if (const auto* mark = bind->GetBindComponent<Engine::Image>(3))
    goInstall = Engine::Handle<Engine::SceneObject>(&mark->GetSceneObject());
  if (const auto* mark = bind->GetBindComponent<Engine::Image>(4))
    goView = Engine::Handle<Engine::SceneObject>(&mark->GetSceneObject());
  btnGetReward = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(5));
  const Engine::Handle<RuvoAdDialog> self(this);
  if (Engine::Button* button = btnGetReward.Get())
    button->OnClick().AddListener([self] {
      if (RuvoAdDialog* dialog = self.Get()) dialog->GetReward();
    });
  if (Engine::Button* button = btnBack.Get())
    button->OnClick().AddListener([self] {
      if (RuvoAdDialog* dialog = self.Get()) dialog->OnCloseClick();
    });
}

void RuvoAdDialog::OnUIShowArgs(std::shared_ptr<RuvoAdInfo> ad, OnReward handler) {
  open_ = true;
  // Each opening gets its own number, which the callbacks carry to tell a later opening from
  // theirs.
  const std::uint64_t showing = ++showing_;
  info = std::move(ad);
  onReward = std::move(handler);
  // Both marks are set on every show, so nothing is left over from the previous advert; a null
  // record hides both.
  SetShown(goInstall.Get(), info != nullptr && info->ADType == GameClient::Services::RuvoAdType::Install);
  SetShown(goView.Get(), info != nullptr && info->ADType == GameClient::Services::RuvoAdType::View);
  // Hidden again each time, since the previous opening may have left it visible.
  if (Engine::Button* back = btnBack.Get()) back->GetSceneObject().SetActive(false);
  backIn_ = kBackDelaySeconds;
  // The countdown is already set at this point, so a dialog shown without a record can still be
  // left by the back button.
  if (info == nullptr) return;
  const Engine::Handle<RuvoAdDialog> self(this);
  // Keeps the record alive during the load and ties the textures to the advert that was asked for,
  // whatever info holds by then.
  const std::shared_ptr<RuvoAdInfo> shown = info;
  info->LoadADTextureAsync([self, showing, shown] {
    RuvoAdDialog* dialog = self.Get();
    if (dialog == nullptr || !dialog->Showing(showing)) return;
    if (Engine::RawImage* picture = dialog->img.Get()) picture->SetTexture(shown->ADTexture);
    if (Engine::RawImage* code = dialog->QRCode.Get()) code->SetTexture(shown->QRCodeTexture);
  });
}

void RuvoAdDialog::Update() {
  // A countdown at or below zero means the button is already in, so it is switched on once per
  // opening. With frames of 0.5 s, the 3.0 s run out on the sixth update.
  if (!open_ || backIn_ <= 0.0f) return;
  backIn_ -= Engine::Time::UnscaledDeltaTime();
  if (backIn_ <= 0.0f)
    if (Engine::Button* back = btnBack.Get()) back->GetSceneObject().SetActive(true);
}

void RuvoAdDialog::GetReward() {
  if (info == nullptr) return;
  if (info->IsRewarded) {
    TavUI::CommonTip::Show("奖励已经领取过啦");
    return;
  }
  // The advert already ignores a second claim in flight; this keeps it from being asked at all.
  if (info->Claiming()) return;
  const Engine::Handle<RuvoAdDialog> self(this);
  const std::uint64_t showing = showing_;
  // Copied because another opening may replace onReward before the claim is answered; the caller
  // who asked is the one who hears.
  OnReward handler = onReward;
  info->GetReward([self, showing, handler](bool rewarded) {
    if (rewarded)
      if (RuvoAdDialog* dialog = self.Get(); dialog != nullptr && dialog->Showing(showing))
        dialog->CloseIfOnTop();
    // Runs whether or not the dialog is still there, and after the close, so a screen opened by
    // the handler is not the one that Back acts on. A refused claim leaves the dialog open.
    if (handler) handler(rewarded);
  });
}

void RuvoAdDialog::OnCloseClick() {
  CloseIfOnTop();
}

void RuvoAdDialog::CloseIfOnTop() {
  // Does nothing unless this dialog is in the top group, so that Back cannot close another screen.
  if (TavUI::UIStack* stack = TavUI::StackWhoseTopGroupHolds(GetSceneObject())) stack->Back(true);
}

void RuvoAdDialog::OnUIClose() {
  UIBehaviour::OnUIClose();
  // A second close, or one without a show before it, stops here, so the module is told once per
  // opening.
  if (!open_) return;
  open_ = false;
  if (GameClient::AdsModule* ads = Ads()) ads->CloseRuvoAd();
}

}  // namespace Screens
