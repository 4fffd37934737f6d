/*
 * Draws wallpaper cells, sells locked wallpapers and puts the chosen one on screen. A tap on a
 * cell either opens the purchase dialog, handing it the wallpaper and a callback that redraws the
 * cell, or asks the wallpaper module to use the paper. Cell and dialog hold plain pointers to the
 * same wallpaper info and own neither it nor its data, so the info must outlive them both. The
 * background code stands apart: it reads the paper in use from the module and sets its texture,
 * while the decorations follow the cover and resume calls.
 */
#include "screens/menu/wallpaper.h"

#include <memory>
#include <string>
#include <utility>

#include "client/client.h"
#include "client/item_types.h"
#include "client/wall_paper_data.h"
#include "client/wall_paper_module.h"
#include "engine/log.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/texture_loader.h"
#include "foundation/resources/u_resources.h"
#include "game/game_manager.h"
#include "screens/menu/mod_menu.h"
#include "ui/binding/component_auto_bind_tool.h"
#include "ui/scene_helpers/pot_sprite.h"

namespace Screens {
namespace {

// Null when there is no client, so callers test the result before use.
GameClient::WallPaperModule* Papers() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client != nullptr ? client->WallPaper() : nullptr;
}

void Show(const Engine::Handle<Engine::SceneObject>& object, bool shown) {
  if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// --- PaperItem ---

void PaperItem::UpdateCell(Engine::GridCellHolder& /*holder*/, const std::any& data) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The scroller's
  // data must therefore hold exactly a WallPaperInfo pointer; with anything else the cell has no
  // wallpaper, shows no marks and ignores taps.
  const auto* info = std::any_cast<GameClient::WallPaperInfo*>(&data);
  Info = info != nullptr ? *info : nullptr;
  ReFreshState();
  Engine::Image* image = imgWallPaper.Get();
  // Only a picture that shows a placeholder takes the thumbnail.
  if (Info == nullptr || Info->Data == nullptr || image == nullptr || image->GetSprite() == nullptr) return;
  // A missing atlas or sprite leaves the placeholder in place.
  if (const auto atlas = Engine::SpriteAtlas::Load(Info->Data->Icon.AtlasName))
    if (auto sprite = atlas->GetSprite(Info->Data->Icon.SpriteName)) image->SetSprite(std::move(sprite));
}

// Works out the marks from Info each time, so it can be called again after a purchase. With no
// Info the lock and the mark are both hidden.
void PaperItem::ReFreshState() {
  Show(goVIP, false);
  const bool priced =
      Info != nullptr && Info->Data != nullptr && Info->Data->CurrencyType != GameClient::CurrencyType::None;
  Show(goLock, Info != nullptr && !Info->IsUnlock() && priced);
  Show(goSelect, Info != nullptr && Info->IsInUse());
}

void PaperItem::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  if (Info == nullptr || Info->Data == nullptr) return;
  // The same test as the lock mark: a paper that is not unlocked but has no currency type counts
  // as free and goes on to be used.
  if (!Info->IsUnlock() && Info->Data->CurrencyType != GameClient::CurrencyType::None) {
    // The dialog may outlive the cell, so the callback holds a handle and does nothing once the
    // cell is gone.
    const Engine::Handle<PaperItem> self(this);
    WallpaperDialog::Show(Info, [self] {
      if (PaperItem* cell = self.Get()) cell->ReFreshState();
    });
    return;
  }
  if (Info->IsInUse()) return;
  if (GameClient::WallPaperModule* papers = Papers()) papers->UsePaper(Info->Data->ID);
}

// --- WallpaperDialog ---

void WallpaperDialog::Show(GameClient::WallPaperInfo* info, std::function<void()> cb) {
  if (ModMenu* menu = ModMenu::Ins()) {
    // The two values stand in the order and with the types that OnUIShowArgs takes: the info
    // first, then the callback.
    menu->Overlay(std::vector<std::string>{"UI/AlphaBGBlock", "UI/WallpaperDialog"},
                  {std::any(info), std::any(std::move(cb))});
  } else {
    Engine::Log::Warning("[Screens] no menu stack: the wallpaper dialog cannot open");
  }
}

void WallpaperDialog::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[WallpaperDialog] the template binds nothing");
    return;
  }
  TxtTitle = Engine::Handle<Engine::Text>(bind->GetBindComponent<Engine::Text>(0));
  BtnBuy = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(1));
  TxtCoin = Engine::Handle<Engine::Text>(bind->GetBindComponent<Engine::Text>(2));
  BtnClose = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(3));
  const Engine::Handle<WallpaperDialog> self(this);
  if (Engine::Button* buy = BtnBuy.Get())
    buy->OnClick().AddListener([self] {
      if (WallpaperDialog* dialog = self.Get()) dialog->Buy();
    });
  if (Engine::Button* close = BtnClose.Get())
    close->OnClick().AddListener([self] {
      if (self.Get() != nullptr && ModMenu::Ins() != nullptr) ModMenu::Ins()->Back(true);
    });
}

// Each show replaces the wallpaper and the callback of the one before. A null info leaves the
// price text as it was, and Buy then does nothing.
void WallpaperDialog::OnUIShowArgs(GameClient::WallPaperInfo* info, std::function<void()> callback) {
  Info = info;
  cb = std::move(callback);
  // One dialog serves every price, so the price is written here rather than in the template.
  if (Engine::Text* price = TxtCoin.Get(); price != nullptr && info != nullptr && info->Data != nullptr)
    price->SetText(std::to_string(info->Data->CurrencyAmount));
}

void WallpaperDialog::Buy() {
  if (Info == nullptr) return;
  Info->Unlock();
  // Too few coins: the coin dialog is on top now and must stay; nothing was bought.
  if (!Info->IsUnlock()) return;
  // The callback and the close may destroy this dialog: keep what is needed first.
  const std::function<void()> done = cb;
  // The callback runs before the close, so the cell under the dialog has already dropped its lock
  // when the dialog goes.
  if (done) done();
  if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
}

// --- MainBGManager ---

void MainBGManager::onMainBoardCover() {
  for (const auto& image : {flower, word})
    if (Engine::Image* target = image.Get()) target->SetColor({1.0f, 1.0f, 1.0f, kCoveredAlpha});
  for (const auto& object : hide)
    Show(object, false);
}

// Resume does not restore remembered values: both decorations become opaque white and each object
// in hide is switched on, whatever its state was before the cover.
void MainBGManager::onMainBoardResume() {
  for (const auto& image : {flower, word})
    if (Engine::Image* target = image.Get()) target->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
  for (const auto& object : hide)
    Show(object, true);
}

// --- The wallpaper in use ---

void ApplyWallpaperInUse(Engine::RawImage* background) {
  GameClient::WallPaperModule* papers = Papers();
  const GameClient::WallPaperData* paper = papers != nullptr ? papers->GetNowUsePaper() : nullptr;
  // With no paper in use, or a texture that does not load, the backgrounds keep what they show.
  if (paper == nullptr) return;
  const auto* asset =
      TavPlugin::Res::UResources::Load<Engine::TextureAsset>("Wallpapers/" + paper->BigTexture);
  if (asset == nullptr) return;
  const std::shared_ptr<Engine::Texture2D>& texture = asset->SharedTexture();
  if (background != nullptr) background->SetTexture(texture);
  GameManager* manager = GameManager::Ins();
  Engine::Component* board = manager != nullptr ? manager->BG.Get() : nullptr;
  // The board's background is held as a plain component, so the casts find out which kind it is. A
  // cast of null gives null, so a scene without a board needs no test of its own.
  if (auto* raw = dynamic_cast<Engine::RawImage*>(board)) raw->SetTexture(texture);
  if (auto* quad = dynamic_cast<TavUI::PotSprite*>(board)) quad->SetTexture(texture);
}

}  // namespace Screens
