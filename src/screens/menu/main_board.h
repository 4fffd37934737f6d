#pragma once
// MainBoard: the home page, the first page of the menu's stack. Start plays the highest unlocked
// level on the board page; the other buttons open the settings, the sign-in, the wheel, the
// level list and the wallpaper panel, which slides in from its button in 0.5 s. The banner shows
// while the page is active (also under its dialogs). On show the sign-in opens when a day can be
// signed, and the wallpaper in use goes behind the page and the board.
//
// Bound components: 0 RImgBackGround, 1 BtnVip, 2 BtnRemoveAD, 3 BtnSetting, 4 BtnStartGame,
// 5 BtnSign, 6 BtnTurn, 7 BtnLevel, 8 BtnSkin, 9 BtnShop, 10 BtnGift, 11 BtnWallPaperBack,
// 12 ScrollerPaperPanel. The panel's transforms are found by name ("Trans_WallPaper",
// "Trans_WallPaperPos"): a transform is no component to bind.

#include <memory>

#include "client/client_event.h"
#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_stack.h"
#include "ui/widgets/simple_scroller.h"

namespace Screens {

class MainBoard final : public TavUI::SingleUiBehaviour<MainBoard> {
  ENGINE_COMPONENT(MainBoard)

 public:
  static void Describe(Engine::ComponentDescriptor<MainBoard>&) {}
  static constexpr float kPanelSlide = 0.5f;

  // Covers the menu's stack with the home page; its group becomes Group.
  static void Show();
  // The home page's group, which every home button returns to; null before the first Show.
  static TavUI::UIGroup* Group() { return group_; }

  void OnUIShow(const TavUI::UIArgs& args) override;
  void OnUIClose() override;
  void OnUIPause(bool cover) override;
  void OnUIResume(bool fromCover) override;

  void StartGame();
  void OpenWallPaperPanel();
  void CloseWallPaperPanel();
  // The event's answer: the cells redrawn, the wallpaper in use behind the page and the board.
  void ReFreshScoller();

  Engine::Handle<Engine::RawImage> RImgBackGround;
  Engine::Handle<Engine::Button> BtnSetting;
  Engine::Handle<Engine::Button> BtnStartGame;
  Engine::Handle<Engine::Button> BtnSign;
  Engine::Handle<Engine::Button> BtnTurn;
  Engine::Handle<Engine::Button> BtnLevel;
  Engine::Handle<Engine::Button> BtnSkin;
  Engine::Handle<Engine::Button> BtnWallPaperBack;
  Engine::Handle<Lumo::SimpleScroller> ScrollerPaperPanel;
  Engine::Handle<Engine::SceneObject> TransWallPaper;
  Engine::Handle<Engine::SceneObject> TransWallPaperPos;
  Engine::Vector3 initPaperPos{0.0f};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SlidePanel(Engine::Vector3 to);
  // The wallpaper panel waits off screen while closed; its cells are offered to the focus only
  // while it is open.
  void OfferPanelToFocus(bool open);

  static inline TavUI::UIGroup* group_ = nullptr;
  GameClient::ListenerId wallpaperListener_ = 0;
  std::shared_ptr<Lumo::ItemList> papers_;
};

}  // namespace Screens
