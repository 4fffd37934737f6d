#pragma once
// LevelBoard: the level list, a page of its own over the home page: one cell per level in a
// grid scroller, opened at the current level, with a marker beside the list that follows the
// scroll position. LevelItem: a level's cell; a tap on an unlocked one plays it on the board.
// Drag2Map: on the home page's swipe area, a swipe of more than 50 pixels to the left opens the
// level list.
//
// LevelBoard's bound components: 0 ScrollerLevel, 1 BtnBack, 2 BtnSetting; the marker's track and
// block are found by name ("Rect_Slider", "Rect_Block"): a transform is no component to bind.

#include <algorithm>
#include <memory>

#include "engine/events/pointer_handlers.h"
#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/widgets/simple_scroller.h"

namespace Screens {

class LevelBoard final : public TavUI::UIBehaviour {
  ENGINE_COMPONENT(LevelBoard)

 public:
  static void Describe(Engine::ComponentDescriptor<LevelBoard>&) {}
  static void Show();

  void OnUIShow(const TavUI::UIArgs& args) override;
  // The block's local x: the track's + (1 - p) x the track's width, p the normalized position.
  void PlaceMarker();

  Engine::Handle<Lumo::SimpleScroller> ScrollerLevel;
  Engine::Handle<Engine::Button> BtnBack;
  Engine::Handle<Engine::Button> BtnSetting;
  Engine::Handle<Engine::SceneObject> RectSlider;
  Engine::Handle<Engine::SceneObject> RectBlock;
  float sliderWidth = 0.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<Lumo::ItemList> levels_;
};

class LevelItem final : public Lumo::SimpleCellView, public Engine::IPointerClickHandler {
  ENGINE_COMPONENT(LevelItem)

 public:
  static void Describe(Engine::ComponentDescriptor<LevelItem>& d) {
    d.Inherit<Lumo::SimpleCellView>()
        .Field("TxtLevel", &LevelItem::TxtLevel)
        .Field("GoUnlocked", &LevelItem::GoUnlocked)
        .Field("GoPass", &LevelItem::GoPass)
        .Field("GoNow", &LevelItem::GoNow);
  }

  void UpdateCell(Engine::GridCellHolder& holder, const std::any& data) override;
  void Refresh();
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  Engine::Handle<Engine::Text> TxtLevel;
  // Shown while the level is still locked.
  Engine::Handle<Engine::SceneObject> GoUnlocked;
  Engine::Handle<Engine::SceneObject> GoPass;
  Engine::Handle<Engine::SceneObject> GoNow;
  int level = 0;
};

class Drag2Map final : public Engine::Behaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
  ENGINE_COMPONENT(Drag2Map)

 public:
  static void Describe(Engine::ComponentDescriptor<Drag2Map>&) {}
  // Pixels a swipe to the left must pass.
  static constexpr float kSwipe = 50.0f;

  void OnPointerDown(Engine::PointerEventData& eventData) override;
  void OnPointerUp(Engine::PointerEventData& eventData) override;
  float offset = 0.0f;

 private:
  Engine::Vector2 down_{0.0f};
};

// Plays level on the board page: true when the game module loaded it (then "Level_Start" is sent
// and the board page covers the menu). Nothing without a client.
bool StartLevel(int level);

}  // namespace Screens
