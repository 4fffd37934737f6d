/*
 * Wires the home page's buttons to the game, the dialogs and the sliding wallpaper panel, and
 * keeps the wallpaper in step with the player's choice. Awake binds components and click handlers
 * once; OnUIShow then records the panel's closed place, registers for the wallpaper event and
 * fills the panel's list. Opening and closing the panel share SlidePanel for the movement and
 * OfferPanelToFocus for the focus. Callbacks hold handles to the page instead of bare pointers,
 * and the event listener is removed on close or on destruction.
 */
#include "screens/menu/main_board.h"

#include <string>
#include <vector>

#include "client/client.h"
#include "client/daily_sign_module.h"
#include "client/game_module.h"
#include "client/wall_paper_module.h"
#include "engine/engine_services.h"
#include "engine/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "screens/menu/level_board.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/setting_dialog.h"
#include "screens/menu/wallpaper.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/focus/focus_item.h"
#include "ui/focus/focus_manager.h"

namespace Screens {
namespace {

// The index must match the template's binding order and T the component bound there. Users of the
// handle test Get() before use.
template <typename T>
Engine::Handle<T> Bound(const TavUI::ComponentAutoBindTool& bind, int index) {
  return Engine::Handle<T>(bind.GetBindComponent<T>(index));
}

// The listener captures a handle, not the page itself, so a click that comes after the page is
// gone finds null and does nothing.
void OnClick(const Engine::Handle<Engine::Button>& button, const Engine::Handle<MainBoard>& self,
             void (MainBoard::*method)()) {
  if (Engine::Button* target = button.Get())
    target->OnClick().AddListener([self, method] {
      if (MainBoard* page = self.Get()) (page->*method)();
    });
}

// For targets that are static functions and need no live page.
void OnClick(const Engine::Handle<Engine::Button>& button, void (*open)()) {
  if (Engine::Button* target = button.Get()) target->OnClick().AddListener([open] { open(); });
}

}  // namespace

void MainBoard::Show() {
  ModMenu* menu = ModMenu::Ins();
  if (menu == nullptr) {
    Engine::Log::Warning("[Screens] no menu stack: the home page cannot open");
    return;
  }
  // The group is replaced only when Cover returns one; otherwise home buttons keep the earlier
  // group to return to.
  if (TavUI::UIGroup* group = menu->Cover(std::vector<std::string>{"UI/MainBoard"}, false, {}))
    group_ = group;
}

void MainBoard::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[MainBoard] the template binds nothing");
    return;
  }
  RImgBackGround = Bound<Engine::RawImage>(*bind, 0);
  BtnSetting = Bound<Engine::Button>(*bind, 3);
  BtnStartGame = Bound<Engine::Button>(*bind, 4);
  BtnSign = Bound<Engine::Button>(*bind, 5);
  BtnTurn = Bound<Engine::Button>(*bind, 6);
  BtnLevel = Bound<Engine::Button>(*bind, 7);
  BtnSkin = Bound<Engine::Button>(*bind, 8);
  BtnWallPaperBack = Bound<Engine::Button>(*bind, 11);
  ScrollerPaperPanel = Bound<Lumo::SimpleScroller>(*bind, 12);
  TransWallPaper = Engine::Handle<Engine::SceneObject>(GetSceneObject().Find("Trans_WallPaper"));
  TransWallPaperPos = Engine::Handle<Engine::SceneObject>(GetSceneObject().Find("Trans_WallPaperPos"));

  const Engine::Handle<MainBoard> self(this);
  OnClick(BtnStartGame, self, &MainBoard::StartGame);
  OnClick(BtnSetting, &SettingDialog::Show);
  OnClick(BtnSign, &ScreenLinks::ShowDailySign);
  OnClick(BtnTurn, &ScreenLinks::ShowLuckyTurn);
  OnClick(BtnLevel, &LevelBoard::Show);
  OnClick(BtnSkin, self, &MainBoard::OpenWallPaperPanel);
  OnClick(BtnWallPaperBack, self, &MainBoard::CloseWallPaperPanel);
  // Hidden until OpenWallPaperPanel shows it, as there is no panel to close yet.
  if (Engine::Button* back = BtnWallPaperBack.Get()) back->GetSceneObject().SetActive(false);
}

void MainBoard::OnEnable() {
  ScreenLinks::Banner(true);
}
void MainBoard::OnDisable() {
  ScreenLinks::Banner(false);
}

void MainBoard::OnUIShow(const TavUI::UIArgs& args) {
  SingleUiBehaviour<MainBoard>::OnUIShow(args);
  // CloseWallPaperPanel slides back to this world position, so the panel has to be in its closed
  // place when it is read.
  if (Engine::SceneObject* panel = TransWallPaper.Get()) initPaperPos = panel->GetTransform().Position();
  GameClient::Client* client = GameClient::Client::Ins();
  if (client != nullptr && client->Sign() != nullptr && client->Sign()->IsCanSign())
    ScreenLinks::ShowDailySign();
  const Engine::Handle<MainBoard> self(this);
  // The id is kept so that OnUIClose or OnDestroy can take the listener off again.
  wallpaperListener_ = GameClient::GameModule::ReFreshWallPaperEvent().Register(
      [self](const GameClient::ClientEvent&, const GameClient::EventArgs&) {
        if (MainBoard* page = self.Get()) page->ReFreshScoller();
      });
  papers_ = std::make_shared<Lumo::ItemList>();
  if (client != nullptr && client->WallPaper() != nullptr)
    for (GameClient::WallPaperInfo* info : client->WallPaper()->GetWallPaperList())
      papers_->emplace_back(info);
  if (Lumo::SimpleScroller* scroller = ScrollerPaperPanel.Get()) scroller->SetDatas(papers_);
  OfferPanelToFocus(false);
  // After a restart the chosen wallpaper shows at once, not only after the next choice.
  ApplyWallpaperInUse(RImgBackGround.Get());
}

void MainBoard::OnUIClose() {
  SingleUiBehaviour<MainBoard>::OnUIClose();
  // An id of 0 means no listener. Resetting it below keeps OnDestroy from removing the same id a
  // second time.
  if (wallpaperListener_ != 0) GameClient::GameModule::ReFreshWallPaperEvent().Remove(wallpaperListener_);
  wallpaperListener_ = 0;
}

void MainBoard::OnDestroy() {
  // Covers a page destroyed without having been closed first.
  if (wallpaperListener_ != 0) GameClient::GameModule::ReFreshWallPaperEvent().Remove(wallpaperListener_);
  wallpaperListener_ = 0;
  if (Engine::EngineServices* services = Engine::EngineServices::Current())
    if (Engine::SceneObject* panel = TransWallPaper.Get()) services->Tweens().Kill(&panel->GetTransform());
  SingleUiBehaviour<MainBoard>::OnDestroy();
}

void MainBoard::OnUIPause(bool cover) {
  // A pause for another reason than being covered leaves the background as it is; OnUIResume makes
  // the same distinction.
  if (cover)
    if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardCover();
}

void MainBoard::OnUIResume(bool fromCover) {
  if (fromCover)
    if (MainBGManager* background = MainBGManager::Ins()) background->onMainBoardResume();
}

void MainBoard::ReFreshScoller() {
  // Redraws the cells on view from the list they already have; papers_ is rebuilt only in
  // OnUIShow.
  if (Lumo::SimpleScroller* scroller = ScrollerPaperPanel.Get()) scroller->RefreshVisible();
  ApplyWallpaperInUse(RImgBackGround.Get());
}

void MainBoard::StartGame() {
  GameClient::Client* client = GameClient::Client::Ins();
  const GameClient::GameModule* game = client != nullptr ? client->Game() : nullptr;
  // The highest unlocked level, not the current one: a player who last replayed level 3 with 8
  // unlocked starts 8.
  if (game != nullptr) StartLevel(game->UnlockedLevel());
}

void MainBoard::SlidePanel(Engine::Vector3 to) {
  Engine::SceneObject* panel = TransWallPaper.Get();
  Engine::EngineServices* services = Engine::EngineServices::Current();
  if (panel == nullptr) return;
  // Without the tween service the panel jumps straight to its target, so opening and closing still
  // work.
  if (services == nullptr) {
    panel->GetTransform().SetPosition(to);
    return;
  }
  // Ends a slide still under way, so that closing the panel within its 0.5 s of opening does not
  // leave two tweens pulling it in opposite directions.
  services->Tweens().Kill(&panel->GetTransform());
  const Engine::Handle<Engine::SceneObject> alive(panel);
  // The last argument lets the tween check that the panel still exists, through a handle that
  // turns null once it is destroyed.
  Engine::Tweens::Move(services->Tweens(), panel->GetTransform(), to, kPanelSlide,
                       [alive] { return alive.Get() != nullptr; });
}

void MainBoard::OpenWallPaperPanel() {
  if (Engine::SceneObject* target = TransWallPaperPos.Get()) SlidePanel(target->GetTransform().Position());
  if (Engine::Button* back = BtnWallPaperBack.Get()) back->GetSceneObject().SetActive(true);
  // The cells can take the focus as soon as the slide begins, not when it ends.
  OfferPanelToFocus(true);
}

void MainBoard::CloseWallPaperPanel() {
  SlidePanel(initPaperPos);
  if (Engine::Button* back = BtnWallPaperBack.Get()) back->GetSceneObject().SetActive(false);
  OfferPanelToFocus(false);
}

// Switches the panel's focus items on or off, then on closing moves a focus that was left inside
// the panel.
void MainBoard::OfferPanelToFocus(bool open) {
  Engine::SceneObject* panel = TransWallPaper.Get();
  if (panel == nullptr) return;
  // The cell template too, so that cells the list makes later start the same way.
  for (TavPlugin::Focus::FocusItem* item : panel->GetComponentsInChildren<TavPlugin::Focus::FocusItem>(true))
    item->SetIsActive(open);
  // A focus left on a cell that is sliding away goes back to the badge that opened the panel.
  TavPlugin::Focus::FocusManager* focus = TavPlugin::Focus::FocusManager::Existing();
  // Opening moves no focus, and with the focus system absent or off there is none to move.
  if (open || focus == nullptr || !focus->Enable()) return;
  const TavPlugin::Focus::FocusItem* current = focus->CurrentFocusItem();
  bool onPanel = false;
  // Climbs from the focused item through its parents until it meets the panel or runs out of them,
  // so an item nested at any depth counts as inside. With nothing focused the loop does not run.
  for (const Engine::SceneObject* object = current != nullptr ? &current->GetSceneObject() : nullptr;
       object != nullptr && !onPanel; object = object->Parent())
    onPanel = object == panel;
  // A focus elsewhere on the screen stays where it is.
  if (!onPanel) return;
  if (Engine::Button* skin = BtnSkin.Get())
    if (auto* badge = skin->GetSceneObject().GetComponent<TavPlugin::Focus::FocusItem>()) focus->Focus(badge);
}

}  // namespace Screens
