#pragma once
// The wallpaper panel's cell, the purchase dialog, the home background's decorations, and the
// one place that puts the wallpaper in use on screen.
//
// PaperItem: a cell of the home page's wallpaper scroller. Locked while not owned and priced;
// marked while in use. A tap on a locked one opens the purchase dialog, on an owned one not in
// use puts it in use (the module's event redraws the panel and the backgrounds).
//
// WallpaperDialog: buys its wallpaper with coins, then runs the callback and closes. With too
// few coins the purchase opens the coin dialog over it; that stays on top and the callback does
// not run. Bound parts: 0 TxtTitle, 1 BtnBuy, 2 TxtCoin, 3 BtnClose.
//
// MainBGManager: dims two decorations to white at alpha 0.58 and hides others while the home page
// is covered, and puts them back when it resumes.

#include <functional>
#include <vector>

#include "client/wall_paper_info.h"
#include "engine/events/pointer_handlers.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "foundation/util/singleton.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/widgets/simple_scroller.h"

namespace Screens {

class PaperItem final : public Lumo::SimpleCellView, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(PaperItem)

 public:
  static void Describe(Engine::ComponentDescriptor<PaperItem>& d) {
    d.Inherit<Lumo::SimpleCellView>()
        .Field("goLock", &PaperItem::goLock)
        .Field("goSelect", &PaperItem::goSelect)
        .Field("goVIP", &PaperItem::goVIP)
        .Field("imgWallPaper", &PaperItem::imgWallPaper);
  }

  void UpdateCell(Engine::GridCellHolder& holder, const std::any& data) override;
  void ReFreshState();
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  GameClient::WallPaperInfo* Info = nullptr;
  Engine::Handle<Engine::SceneObject> goLock;
  Engine::Handle<Engine::SceneObject> goSelect;
  Engine::Handle<Engine::SceneObject> goVIP;
  Engine::Handle<Engine::Image> imgWallPaper;
};

class WallpaperDialog final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(WallpaperDialog)
  UI_SHOW_ARGS(WallpaperDialog)

 public:
  static void Describe(Engine::ComponentDescriptor<WallpaperDialog>&) {}

  static void Show(GameClient::WallPaperInfo* info, std::function<void()> cb);
  void OnUIShowArgs(GameClient::WallPaperInfo* info, std::function<void()> cb);
  void Buy();

  GameClient::WallPaperInfo* Info = nullptr;
  std::function<void()> cb;
  Engine::Handle<Engine::Text> TxtTitle;
  Engine::Handle<Engine::Button> BtnBuy;
  Engine::Handle<Engine::Text> TxtCoin;
  Engine::Handle<Engine::Button> BtnClose;

 protected:
  void Awake() override;
};

class MainBGManager final : public Singleton<MainBGManager> {
  ENGINE_COMPONENT(MainBGManager)

 public:
  static void Describe(Engine::ComponentDescriptor<MainBGManager>& d) {
    d.Field("flower", &MainBGManager::flower)
        .Field("word", &MainBGManager::word)
        .Field("hide", &MainBGManager::hide)
        .Method("onMainBoardCover", &MainBGManager::onMainBoardCover)
        .Method("onMainBoardResume", &MainBGManager::onMainBoardResume);
  }
  static constexpr float kCoveredAlpha = 0.58f;

  void onMainBoardCover();
  void onMainBoardResume();

  Engine::Handle<Engine::Image> flower;
  Engine::Handle<Engine::Image> word;
  std::vector<Engine::Handle<Engine::SceneObject>> hide;
};

// Loads the big texture of the wallpaper in use and sets it on background and on the board's
// background (the game manager's BG, a raw image or a sprite quad) when there is one.
void ApplyWallpaperInUse(Engine::RawImage* background);

}  // namespace Screens
