#pragma once
// RuvoPassUI: the publisher account's dialog, over the menu's top page: the agreement, login,
// registration, password-reset and real-name panels, one at a time. What it does lives in a
// RuvoPassFlow; this screen binds the template's parts to it and shows the panel the flow is on.
//
// The handler hears the login data once: when a login or the real-name check ends the dialog,
// or null when the player leaves it by the back control. The password fields are masked and
// the login fields start with the stored account. In TV mode the pages show as QR codes, the
// reset page on the dialog's own panel (black modules on white), and the age notice shows.
//
// Bound parts (the panels and the agreement tip by their canvas groups, the find-password button
// by its button): 0 goUserAgreement, 1 goLogin, 2 goRegister, 3 goFindPassword, 4 goBindCard,
// 5 goFindPasswordButton, 6 goArgeementTip, 7 inpLoginUserName, 8 inpLoginPassword,
// 9 inpRegisterUserName, 10 inpRegisterPassword, 11 inpRegisterCheck, 12 inpCardName,
// 13 inpCardID, 14 imgQRCode, 15 txtTip, then the buttons 16 Agree, 17 Disagree, 18 Agreement,
// 19 Login, 20 ShowRegister, 21 QuickLogin, 22 Register, 23 RegisterAgreement, 24 RegisterBack,
// 25 FindPasswordBack, 26 BindCard.

#include <memory>
#include <string>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "services/account/login_module.h"
#include "services/account/ruvo_pass_flow.h"
#include "ui/stack/ui_behaviour.h"

namespace Screens {

class RuvoPassUI final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(RuvoPassUI)
  UI_SHOW_ARGS(RuvoPassUI)

 public:
  static constexpr const char* ITEM_NAME = "UI/RuvoPass";
  using OnLogin = GameClient::LoginModule::OnLogin;

  RuvoPassUI() = default;
  // The template's copy starts without a flow: each opening makes its own, and the parts are
  // bound again on Awake.
  RuvoPassUI(const RuvoPassUI& other) : TavUI::UIBehaviour(other) {}
  RuvoPassUI& operator=(const RuvoPassUI&) = delete;

  // Over the menu's top page. Without the stack nothing opens and the handler hears null.
  static void Show(const std::string& appID, OnLogin onLogin, bool showBindCard);

  void OnUIClose() override;

  // The panels' buttons.
  void DoAgree();
  void DoDisagree();
  void DoShowAgreement();
  void DoLogin();
  void DoShowRegister();
  void DoShowLogin();
  void DoRegister();
  void DoQuickLogin();
  void DoFindPassword();
  void DoBindCard();

  // Null before the first show.
  const GameClient::Services::RuvoPassFlow* Flow() const { return flow_.get(); }

  Engine::Handle<Engine::SceneObject> goUserAgreement;
  Engine::Handle<Engine::SceneObject> goLogin;
  Engine::Handle<Engine::SceneObject> goRegister;
  Engine::Handle<Engine::SceneObject> goFindPassword;
  Engine::Handle<Engine::SceneObject> goBindCard;
  Engine::Handle<Engine::SceneObject> goFindPasswordButton;
  Engine::Handle<Engine::SceneObject> goArgeementTip;
  Engine::Handle<Engine::InputField> inpLoginUserName;
  Engine::Handle<Engine::InputField> inpLoginPassword;
  Engine::Handle<Engine::InputField> inpRegisterUserName;
  Engine::Handle<Engine::InputField> inpRegisterPassword;
  Engine::Handle<Engine::InputField> inpRegisterCheck;
  Engine::Handle<Engine::InputField> inpCardName;
  Engine::Handle<Engine::InputField> inpCardID;
  Engine::Handle<Engine::RawImage> imgQRCode;
  Engine::Handle<Engine::Text> txtTip;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnUIShowArgs(std::string appID, OnLogin onLogin, bool showBindCard);
  // Shows the flow's panel and what goes with it; the answers come between frames, so every
  // frame asks again.
  void Refresh();
  void CloseIfOnTop();

  std::unique_ptr<GameClient::Services::RuvoPassFlow> flow_;
  GameClient::Services::RuvoPassPanel shown_ = GameClient::Services::RuvoPassPanel::None;
  std::string shownQRCode_;
};

}  // namespace Screens
