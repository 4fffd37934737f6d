/*
 * Fills a scrolling list with one number per level, from 1 to the game module's MaxLevel, and
 * starts the level whose cell is tapped. LevelBoard builds the list on each show, and a LevelItem
 * compares its number with the module's unlocked and current levels. Drag2Map opens the page from
 * a swipe, while StartLevel starts a level without the list. Both ways of starting load the level
 * first and go on to the event and the board only if that succeeds.
 */
#include "screens/menu/level_board.h"

#include <string>
#include <vector>

#include "client/client.h"
#include "client/game_module.h"
#include "client/stat_event.h"
#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "screens/menu/main_board.h"
#include "screens/menu/menu_services.h"
#include "screens/menu/mod_menu.h"
#include "screens/menu/setting_dialog.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace Screens {
namespace {

// Null without a client, so callers test the result before use.
GameClient::GameModule* Game() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client != nullptr ? client->Game() : nullptr;
}

void Show(const Engine::Handle<Engine::SceneObject>& object, bool shown) {
  if (Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

// The load comes first: when it fails, no event is sent and the page on screen stays.
bool StartLevel(int level) {
  GameClient::GameModule* game = Game();
  if (game == nullptr || !game->LoadLevel(level)) return false;
  MenuServices::Stat(GameClient::StatEvent::LevelStart.Id(), {{"level", level}});
  ScreenLinks::ShowGameBoard();
  return true;
}

// --- LevelBoard ---

void LevelBoard::Show() {
  if (ModMenu* menu = ModMenu::Ins()) {
    menu->Cover(std::vector<std::string>{"UI/LevelBoard"}, false, {});
  } else {
    Engine::Log::Warning("[Screens] no menu stack: the level list cannot open");
  }
}

void LevelBoard::Awake() {
  const auto* bind = GetSceneObject().GetComponent<TavUI::ComponentAutoBindTool>();
  if (bind == nullptr) {
    Engine::Log::Error("[LevelBoard] the template binds nothing");
    return;
  }
  ScrollerLevel = Engine::Handle<Lumo::SimpleScroller>(bind->GetBindComponent<Lumo::SimpleScroller>(0));
  BtnBack = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(1));
  BtnSetting = Engine::Handle<Engine::Button>(bind->GetBindComponent<Engine::Button>(2));
  RectSlider = Engine::Handle<Engine::SceneObject>(GetSceneObject().Find("Rect_Slider"));
  RectBlock = Engine::Handle<Engine::SceneObject>(GetSceneObject().Find("Rect_Block"));
  if (Engine::Button* back = BtnBack.Get())
    back->OnClick().AddListener([] {
      if (ModMenu* menu = ModMenu::Ins()) menu->BackTo(MainBoard::Group(), true);
    });
  if (Engine::Button* setting = BtnSetting.Get())
    setting->OnClick().AddListener([] { SettingDialog::Show(); });
  // Measured once, here; a later change of the track's size does not reach PlaceMarker.
  if (Engine::SceneObject* slider = RectSlider.Get())
    if (const Engine::RectTransform* rect = slider->GetRectTransform()) sliderWidth = rect->GetRect().width;
}

void LevelBoard::OnUIShow(const TavUI::UIArgs& args) {
  UIBehaviour::OnUIShow(args);
  GameClient::GameModule* game = Game();
  levels_ = std::make_shared<Lumo::ItemList>();
  const int count = game != nullptr ? game->MaxLevel() : 0;
  // Stored as int because UpdateCell reads it with any_cast<int>; a value of another type would
  // become level 0.
  for (int level = 1; level <= count; ++level)
    levels_->emplace_back(level);
  if (Lumo::SimpleScroller* scroller = ScrollerLevel.Get()) {
    scroller->SetDatas(levels_);
    const int now = game != nullptr ? game->NowLevel() : 1;
    // Levels count from 1 and cells from 0: level 12 of 40 jumps to cell 11, and a current level
    // of 41 is held at cell 39. An empty list must skip this, since std::clamp is undefined when
    // its upper bound, here -1, lies below its lower one.
    if (count > 0) scroller->JumpTo(std::clamp(now - 1, 0, count - 1));
  }
  // Update moves the marker only while the list has velocity, so its first place is set here,
  // after the jump.
  PlaceMarker();
}

void LevelBoard::Update() {
  const Lumo::SimpleScroller* scroller = ScrollerLevel.Get();
  if (scroller != nullptr && glm::length(scroller->Velocity()) > 0.0f) PlaceMarker();
}

void LevelBoard::PlaceMarker() {
  const Lumo::SimpleScroller* scroller = ScrollerLevel.Get();
  Engine::SceneObject* slider = RectSlider.Get();
  Engine::SceneObject* block = RectBlock.Get();
  if (scroller == nullptr || slider == nullptr || block == nullptr) return;
  const float p = scroller->NormalizedPosition();
  Engine::Vector3 position = block->GetTransform().LocalPosition();
  // With the track at x = 10 and 300 wide, p = 1 gives 10, p = 0.25 gives 10 + 0.75 x 300 = 235,
  // and p = 0 gives 310.
  position.x = slider->GetTransform().LocalPosition().x + (1.0f - p) * sliderWidth;
  block->GetTransform().SetLocalPosition(position);
}

// --- LevelItem ---

void LevelItem::UpdateCell(Engine::GridCellHolder& holder, const std::any& data) {
  SimpleCellView::UpdateCell(holder, data);
  const int* value = std::any_cast<int>(&data);
  level = value != nullptr ? *value : 0;
  Refresh();
}

void LevelItem::Refresh() {
  const GameClient::GameModule* game = Game();
  const int unlocked = game != nullptr ? game->UnlockedLevel() : 0;
  if (Engine::Text* text = TxtLevel.Get()) text->SetText(std::to_string(level));
  // With level 5 unlocked, cell 5 shows GoPass and cell 6 shows GoUnlocked; GoNow is decided apart
  // from them and can join either. Without a game module the unlocked level counts as 0, so cells
  // from 1 up show as locked.
  Show(GoUnlocked, unlocked < level);
  Show(GoPass, unlocked >= level);
  Show(GoNow, game != nullptr && level == game->NowLevel());
}

void LevelItem::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
  GameClient::GameModule* game = Game();
  if (game == nullptr || game->UnlockedLevel() < level) return;
  if (!game->LoadLevel(level)) return;
  // Only after a successful load, so a failed one leaves the list open.
  if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
  MenuServices::Stat(GameClient::StatEvent::LevelStart.Id(), {{"level", level}});
  ScreenLinks::ShowGameBoard();
}

// --- Drag2Map ---

void Drag2Map::OnPointerDown(Engine::PointerEventData& eventData) {
  down_ = eventData.position;
}

void Drag2Map::OnPointerUp(Engine::PointerEventData& eventData) {
  // Negative to the left: down at x = 400 and up at 340 gives -60, which opens the list; exactly
  // -50 does not. Vertical movement is ignored.
  offset = eventData.position.x - down_.x;
  if (offset < -kSwipe) LevelBoard::Show();
}

}  // namespace Screens
