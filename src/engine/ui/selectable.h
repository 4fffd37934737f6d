#pragma once
// Selectable: the base of the widgets a player presses (Button, Toggle, Slider, Scrollbar,
// InputField). It tracks the pointer over it and pressing it, whether it is selected, and
// whether it takes input at all, and shows that state on its target graphic.
//
// State, first match wins: Disabled (not interactable), Pressed, Selected, Highlighted (the
// pointer over it), Normal. Interactable means its own flag and every enclosing CanvasGroup's
// (canvas_group.h); a group switched off later is noticed within a frame, and widgets check it
// again on every event, so a click never reaches a widget inside a non-interactable group.
//
// Transitions:
//   ColorTint   the target graphic's renderer colour fades (fadeDuration, unscaled time) to the
//               state's colour times colorMultiplier; the graphic's own colour stays.
//   SpriteSwap  the target image shows the state's sprite (none for Normal: its own sprite).
// A press selects the widget (EventSystem::SetSelectedObject) unless its navigation is None;
// a press on something else deselects it.
//
// Fields: "interactable", "transition" (None, ColorTint, SpriteSwap), "targetGraphic",
// "normalColor", "highlightedColor", "pressedColor", "selectedColor", "disabledColor",
// "colorMultiplier", "fadeDuration", "highlightedSprite", "pressedSprite", "selectedSprite",
// "disabledSprite" (sprite names), "navigation" (None ... Explicit), "selectOnUp",
// "selectOnDown", "selectOnLeft", "selectOnRight".

#include <memory>
#include <vector>

#include "engine/events/pointer_handlers.h"
#include "engine/object/component_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/navigation.h"
#include "engine/ui/sprite.h"

namespace Engine {

class Camera;
class Image;

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class SelectableTransition { None = 0, ColorTint = 1, SpriteSwap = 2 };

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  float colorMultiplier = 1.0f;  // 1..5
  float fadeDuration = 0.1f;     // seconds; 0 switches at once
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  ENGINE_COMPONENT(Selectable)

 public:
  static void Describe(ComponentDescriptor<Selectable>& d);

  Selectable() = default;
  Selectable(const Selectable& other);
  ~Selectable() override;

  // --- Interaction ---
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag, every enclosing canvas group's, and active and enabled.
  bool IsInteractable() const;
  SelectionState CurrentSelectionState() const;
  bool IsPressed() const { return isPointerDown_; }
  bool IsHighlighted() const { return isPointerInside_; }

  // --- Look ---
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  SelectableTransition Transition() const { return transition_; }
  void SetTransition(SelectableTransition transition);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  const SpriteState& Sprites() const { return sprites_; }
  void SetSprites(SpriteState sprites);
  // One colour of the block at a time, as templates set them.
  void SetNormalColor(Color color);
  void SetHighlightedColor(Color color);
  void SetPressedColor(Color color);
  void SetSelectedColor(Color color);
  void SetDisabledColor(Color color);
  void SetColorMultiplier(float multiplier);  // clamped to 1..5
  void SetFadeDuration(float seconds);        // negative is logged and 0 used

  // --- Selection and navigation ---
  // Makes this the event system's selected object (nothing without an event system).
  void Select();
  bool IsSelected() const { return hasSelection_; }
  Navigation GetNavigation() const;
  void SetNavigation(const Navigation& navigation);
  // The neighbour the focus moves to (see navigation.h); null when there is none.
  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  // The interactable selectable that lies best in the world direction from this one's edge:
  // the nearest, favouring those straight ahead. Null when none lies that way.
  Selectable* FindSelectable(Vector3 direction) const;
  // The enabled selectables of the current runtime, in the order they were enabled.
  static std::vector<Selectable*> AllSelectables();

  // --- Pointer events ---
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Shows the current state; instant skips the fade. Widgets call it after changing what the
  // state depends on.
  void EvaluateAndTransition(bool instant = false);
  // The camera the widget's canvas is seen through (null for overlay canvases), for turning
  // pointer positions into the widget's rects.
  const Camera* EventCamera() const;
  // Called when the state shown changes, for widgets with more to show.
  virtual void DoStateTransition(SelectionState state, bool instant);

 private:
  void StartColorTween(Color target, bool instant);
  void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);
  Image* TargetImage() const;
  // The neighbour one way: the explicit one in Explicit mode; else, when the mode navigates along
  // axis (Horizontal or Vertical) or is Automatic, the best in the local direction; else null.
  Selectable* FindNeighbour(const Handle<Selectable>& explicitNeighbour, NavigationMode axis,
                            Vector3 localDirection) const;
  void SetHighlightedSpriteName(std::string name);
  void SetPressedSpriteName(std::string name);
  void SetSelectedSpriteName(std::string name);
  void SetDisabledSpriteName(std::string name);

  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
  SelectableTransition transition_ = SelectableTransition::ColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  // Flat rather than a Navigation, so that templates can name each part.
  NavigationMode navigationMode_ = NavigationMode::Automatic;
  Handle<Selectable> selectOnUp_;
  Handle<Selectable> selectOnDown_;
  Handle<Selectable> selectOnLeft_;
  Handle<Selectable> selectOnRight_;

  bool isPointerInside_ = false;
  bool isPointerDown_ = false;
  bool hasSelection_ = false;
  bool groupsAllowInteraction_ = true;
  SelectionState shownState_ = SelectionState::Normal;
  bool shownOnce_ = false;

  // The colour fade in progress.
  Color fadeFrom_ = Color::white;
  Color fadeTo_ = Color::white;
  float fadeElapsed_ = 0.0f;
  float fadeLength_ = 0.0f;
  bool fading_ = false;
};

}  // namespace Engine
