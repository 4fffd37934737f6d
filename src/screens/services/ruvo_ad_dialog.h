#pragma once
// RuvoAdDialog: the publisher's house advert in the TV build: its picture, the QR code of its
// link, a mark for its kind (install or view), and a button that claims its reward.
//
// The back button shows only after kBackDelaySeconds of unscaled time, so a paused game still
// lets the player leave. However the dialog closes, the advert module fetches the next advert.
// A picture or a claim's answer that arrives after the dialog closed touches no screen (the
// caller still hears the claim's answer).
//
// Bound parts: 0 img, 1 QRCode, 2 btnBack, 3 goInstall, 4 goView, 5 btnGetReward.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "services/ads/ruvo_ad_info.h"
#include "ui/stack/ui_behaviour.h"

namespace Screens {

class RuvoAdDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(RuvoAdDialog)
  UI_SHOW_ARGS(RuvoAdDialog)

 public:
  using OnReward = std::function<void(bool rewarded)>;
  static constexpr float kBackDelaySeconds = 3.0f;

  static void Describe(Engine::ComponentDescriptor<RuvoAdDialog>& d) {
    d.Method("GetReward", &RuvoAdDialog::GetReward).Method("OnCloseClick", &RuvoAdDialog::OnCloseClick);
  }

  // On the advert module's record; nothing (and onReward untouched) without one.
  static void Show(OnReward onReward);
  // Over the menu's top page with a background that does not close it; false when nothing opened.
  static bool Open(const std::shared_ptr<GameClient::Services::RuvoAdInfo>& ad, OnReward onReward);

  void OnUIClose() override;
  void GetReward();
  void OnCloseClick();

  Engine::Handle<Engine::RawImage> img;
  Engine::Handle<Engine::RawImage> QRCode;
  Engine::Handle<Engine::Button> btnBack;
  Engine::Handle<Engine::SceneObject> goInstall;
  Engine::Handle<Engine::SceneObject> goView;
  Engine::Handle<Engine::Button> btnGetReward;
  std::shared_ptr<GameClient::Services::RuvoAdInfo> info;
  OnReward onReward;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnUIShowArgs(std::shared_ptr<GameClient::Services::RuvoAdInfo> ad, OnReward handler);
  bool Showing(std::uint64_t showing) const { return open_ && showing == showing_; }
  void CloseIfOnTop();

  bool open_ = false;
  std::uint64_t showing_ = 0;
  float backIn_ = 0.0f;
};

}  // namespace Screens
