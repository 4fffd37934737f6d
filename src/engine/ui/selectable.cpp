/*
 * Keeps the pointer, press and selection flags of a widget, derives one state from them and shows
 * it on the target graphic as a tint or a sprite. Event handlers only change a flag and call
 * EvaluateAndTransition, which skips a state already shown and otherwise hands it to
 * DoStateTransition. A tint that fades is only started there; Update carries it on frame by frame.
 * Enabled widgets are also kept in a list shared by all instances, which directional navigation
 * searches. A subclass that overrides OnEnable, OnDisable or Update has to call the base version,
 * or the list, the look and the fades stop being kept up.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/events/event_system.h"
#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_lookup.h"

namespace Engine {
namespace {

// Holds plain pointers in the order of enabling, for every runtime at once. OnEnable adds to it;
// OnDisable and the destructor remove.
std::vector<Selectable*>& EnabledSelectables() {
  static std::vector<Selectable*> selectables;
  return selectables;
}

Color LerpColor(Color from, Color to, float t) {
  return Color{Mathf::Lerp(from.r, to.r, t), Mathf::Lerp(from.g, to.g, t), Mathf::Lerp(from.b, to.b, t),
               Mathf::Lerp(from.a, to.a, t)};
}

// Alpha is scaled along with the colour channels, and nothing is clamped here: a factor of 2 turns
// 0.5 alpha into 1.
Color Scaled(Color color, float factor) {
  return Color{color.r * factor, color.g * factor, color.b * factor, color.a * factor};
}

// Where a ray from the rect's centre in the local direction leaves the rect.
Vector2 PointOnRectEdge(const Rect& rect, Vector2 direction) {
  // A zero direction has no edge to point at and would divide by zero below.
  if (direction.x == 0.0f && direction.y == 0.0f) return rect.Center();
  // Dividing by the larger component brings it to 1 or -1, so the result lies on an edge whatever
  // the length of the direction. For a rect 200 wide, (3, 0) becomes (1, 0) and lands 100 to the
  // right of the centre.
  direction /= std::max(std::abs(direction.x), std::abs(direction.y));
  return rect.Center() + rect.Size() * direction * 0.5f;
}

// The block with one of its members changed.
template <typename V>
ColorBlock With(ColorBlock block, V ColorBlock::*member, V value) {
  // The block is a copy, so the widget's own colours do not change until SetColors has clamped and
  // stored the result.
  block.*member = value;
  return block;
}

Vector3 WorldCenter(const Selectable& selectable) {
  const RectTransform* rect = selectable.GetSceneObject().GetRectTransform();
  if (rect == nullptr) return selectable.GetTransform().Position();
  // The rect is in local space, so its centre has to be transformed before it can be compared with
  // other widgets.
  return rect->TransformPoint(Vector3(rect->GetRect().Center(), 0.0f));
}

}  // namespace

void Selectable::Describe(ComponentDescriptor<Selectable>& d) {
  d.Property("interactable", &Selectable::SetInteractable)
      .Field("transition", &Selectable::transition_,
             {{"None", SelectableTransition::None},
              {"ColorTint", SelectableTransition::ColorTint},
              {"SpriteSwap", SelectableTransition::SpriteSwap}})
      .Field("targetGraphic", &Selectable::targetGraphic_)
      .Property("normalColor", &Selectable::SetNormalColor)
      .Property("highlightedColor", &Selectable::SetHighlightedColor)
      .Property("pressedColor", &Selectable::SetPressedColor)
      .Property("selectedColor", &Selectable::SetSelectedColor)
      .Property("disabledColor", &Selectable::SetDisabledColor)
      .Property("colorMultiplier", &Selectable::SetColorMultiplier)
      .Property("fadeDuration", &Selectable::SetFadeDuration)
      .Property("highlightedSprite", &Selectable::SetHighlightedSpriteName)
      .Property("pressedSprite", &Selectable::SetPressedSpriteName)
      .Property("selectedSprite", &Selectable::SetSelectedSpriteName)
      .Property("disabledSprite", &Selectable::SetDisabledSpriteName)
      .Field("navigation", &Selectable::navigationMode_,
             {{"None", NavigationMode::None},
              {"Horizontal", NavigationMode::Horizontal},
              {"Vertical", NavigationMode::Vertical},
              {"Automatic", NavigationMode::Automatic},
              {"Explicit", NavigationMode::Explicit}})
      .Field("selectOnUp", &Selectable::selectOnUp_)
      .Field("selectOnDown", &Selectable::selectOnDown_)
      .Field("selectOnLeft", &Selectable::selectOnLeft_)
      .Field("selectOnRight", &Selectable::selectOnRight_)
      .Method("Select", &Selectable::Select);
}

// The pointer and selection state belong to the original's moment, not to the copy.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      transition_(other.transition_),
      colors_(other.colors_),
      sprites_(other.sprites_),
      navigationMode_(other.navigationMode_),
      selectOnUp_(other.selectOnUp_),
      selectOnDown_(other.selectOnDown_),
      selectOnLeft_(other.selectOnLeft_),
      selectOnRight_(other.selectOnRight_) {}

Selectable::~Selectable() {
  // AllSelectables dereferences each pointer in the list, so a dying widget must leave it even if
  // OnDisable has not run. Erasing one that is already gone does nothing.
  std::erase(EnabledSelectables(), this);
}

// --- Interaction ---

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // A widget that stops taking input gives up the selection, but only if the event system still
  // has this object selected; a newer selection elsewhere is left alone.
  if (!interactable_ && hasSelection_) {
    if (EventSystem* events = EventSystem::Current();
        events != nullptr && events->SelectedObject() == &GetSceneObject())
      events->SetSelectedObject(nullptr);
  }
  if (IsActiveAndEnabled()) EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

SelectionState Selectable::CurrentSelectionState() const {
  // The order matters. A left press normally selects the widget too, so Pressed has to be tested
  // before Selected or it would not show. Selected before Highlighted means that hovering over a
  // selected widget does not change its look.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

// --- Look ---

void Selectable::SetTargetGraphic(Graphic* graphic) {
  targetGraphic_ = Handle<Graphic>(graphic);
  // Instant, because the state itself has not changed: a plain call would return early and leave
  // the new graphic without the state's look.
  if (IsActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetTransition(SelectableTransition transition) {
  if (transition_ == transition) return;
  // Leave nothing of the old transition behind on the graphic.
  if (Graphic* graphic = TargetGraphic()) graphic->SetRendererColor(Color::white);
  DoSpriteSwap(nullptr);
  // Otherwise Update would go on tinting the graphic after the switch.
  fading_ = false;
  transition_ = transition;
  if (IsActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  // The single-colour setters all end here, so these limits hold for them too: a multiplier of 0.5
  // becomes 1 and one of 8 becomes 5.
  colors_.colorMultiplier = Mathf::Clamp(colors_.colorMultiplier, 1.0f, 5.0f);
  colors_.fadeDuration = std::max(0.0f, colors_.fadeDuration);
  // Applied at once even in the same state, which also ends a fade towards a colour of the old
  // block.
  if (IsActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetNormalColor(Color color) {
  SetColors(With(colors_, &ColorBlock::normalColor, color));
}

void Selectable::SetHighlightedColor(Color color) {
  SetColors(With(colors_, &ColorBlock::highlightedColor, color));
}

void Selectable::SetPressedColor(Color color) {
  SetColors(With(colors_, &ColorBlock::pressedColor, color));
}

void Selectable::SetSelectedColor(Color color) {
  SetColors(With(colors_, &ColorBlock::selectedColor, color));
}

void Selectable::SetDisabledColor(Color color) {
  SetColors(With(colors_, &ColorBlock::disabledColor, color));
}

void Selectable::SetColorMultiplier(float multiplier) {
  SetColors(With(colors_, &ColorBlock::colorMultiplier, multiplier));
}

void Selectable::SetFadeDuration(float seconds) {
  // SetColors would clamp the value anyway; the test is here so that the mistake gets logged.
  if (seconds < 0.0f) {
    Log::Error("[UI] Selectable '{}': fade duration {} is negative; 0 is used", Name(), seconds);
    seconds = 0.0f;
  }
  SetColors(With(colors_, &ColorBlock::fadeDuration, seconds));
}

void Selectable::SetSprites(SpriteState sprites) {
  sprites_ = std::move(sprites);
  if (IsActiveAndEnabled()) EvaluateAndTransition(true);
}

void Selectable::SetHighlightedSpriteName(std::string name) {
  // The named setters only store the sprite, unlike SetSprites, which also refreshes the look. The
  // sprite appears the next time its state is shown.
  sprites_.highlightedSprite = FindSprite(name);
}

void Selectable::SetPressedSpriteName(std::string name) {
  sprites_.pressedSprite = FindSprite(name);
}

void Selectable::SetSelectedSpriteName(std::string name) {
  sprites_.selectedSprite = FindSprite(name);
}

void Selectable::SetDisabledSpriteName(std::string name) {
  sprites_.disabledSprite = FindSprite(name);
}

const Camera* Selectable::EventCamera() const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  // A widget with no canvas above it gets null, the same answer as under an overlay canvas.
  return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

Image* Selectable::TargetImage() const {
  // Null when there is no target or it is a graphic of another kind; a sprite swap then does
  // nothing.
  return dynamic_cast<Image*>(TargetGraphic());
}

// --- Selection and navigation ---

void Selectable::Select() {
  EventSystem* events = EventSystem::Current();
  if (events == nullptr || !IsActiveAndEnabled()) return;
  // This only asks the event system; hasSelection_ changes in OnSelect and OnDeselect.
  events->SetSelectedObject(&GetSceneObject());
}

Navigation Selectable::GetNavigation() const {
  return Navigation{navigationMode_, selectOnUp_, selectOnDown_, selectOnLeft_, selectOnRight_};
}

void Selectable::SetNavigation(const Navigation& navigation) {
  navigationMode_ = navigation.mode;
  selectOnUp_ = navigation.selectOnUp;
  selectOnDown_ = navigation.selectOnDown;
  selectOnLeft_ = navigation.selectOnLeft;
  selectOnRight_ = navigation.selectOnRight;
}

std::vector<Selectable*> Selectable::AllSelectables() {
  std::vector<Selectable*> result;
  const Runtime* runtime = Runtime::Current();
  for (Selectable* selectable : EnabledSelectables()) {
    // With no current runtime the pointer is null and matches no widget, so the result is empty.
    if (&selectable->GetSceneObject().GetRuntime() == runtime) result.push_back(selectable);
  }
  return result;
}

Selectable* Selectable::FindSelectable(Vector3 direction) const {
  // A zero vector cannot be normalized and names no direction.
  if (glm::length(direction) == 0.0f) return nullptr;
  direction = glm::normalize(direction);
  const RectTransform* rect = GetSceneObject().GetRectTransform();
  Vector3 from = GetTransform().Position();
  if (rect != nullptr) {
    // The direction is given in world space but the edge is found in the rect's own axes, so it is
    // turned back by the widget's rotation first. The search then starts at the edge facing that
    // way.
    const Vector3 local = glm::inverse(rect->Rotation()) * direction;
    from = rect->TransformPoint(Vector3(PointOnRectEdge(rect->GetRect(), Vector2(local.x, local.y)), 0.0f));
  }
  float bestScore = -std::numeric_limits<float>::infinity();
  Selectable* best = nullptr;
  for (Selectable* candidate : AllSelectables()) {
    if (candidate == this || !candidate->IsInteractable() ||
        candidate->navigationMode_ == NavigationMode::None)
      continue;
    const Vector3 toCandidate = WorldCenter(*candidate) - from;
    const float ahead = glm::dot(direction, toCandidate);
    // Drops whatever lies behind or exactly sideways. It also keeps the division below valid, as a
    // positive value means that the distance is not zero.
    if (ahead <= 0.0f) continue;
    // Straight ahead and near beats far or off to the side: ahead / distance² is cos / distance.
    const float score = ahead / glm::dot(toCandidate, toCandidate);
    // A centre 100 straight ahead scores 100 / 10000 = 0.01; one 50 ahead and 60 aside scores 50 /
    // 6100, about 0.008, and loses. On a tie the widget enabled first stays, because the
    // comparison is strict.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

Selectable* Selectable::FindNeighbour(const Handle<Selectable>& explicitNeighbour, NavigationMode axis,
                                      Vector3 localDirection) const {
  // An explicit neighbour is returned as it is, without the tests for interactability and
  // navigation mode that the search makes.
  if (navigationMode_ == NavigationMode::Explicit) return explicitNeighbour.Get();
  // Rotating the local direction makes navigation follow the widget's own axes: for one turned 90
  // degrees counterclockwise, right searches upwards on the screen.
  if (navigationMode_ == axis || navigationMode_ == NavigationMode::Automatic)
    return FindSelectable(GetTransform().Rotation() * localDirection);
  return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const {
  // The axis passed here decides which modes may search: in Vertical mode left and right find
  // nothing, and in Horizontal mode up and down find nothing.
  return FindNeighbour(selectOnLeft_, NavigationMode::Horizontal, Vector3(-1.0f, 0.0f, 0.0f));
}

Selectable* Selectable::FindSelectableOnRight() const {
  return FindNeighbour(selectOnRight_, NavigationMode::Horizontal, Vector3(1.0f, 0.0f, 0.0f));
}

Selectable* Selectable::FindSelectableOnUp() const {
  return FindNeighbour(selectOnUp_, NavigationMode::Vertical, Vector3(0.0f, 1.0f, 0.0f));
}

Selectable* Selectable::FindSelectableOnDown() const {
  return FindNeighbour(selectOnDown_, NavigationMode::Vertical, Vector3(0.0f, -1.0f, 0.0f));
}

// --- Pointer events ---

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (IsInteractable() && navigationMode_ != NavigationMode::None) Select();
  // Set even when the widget is not interactable. CurrentSelectionState still reports Disabled
  // then, and if a canvas group lets input through again while the button is held, the widget
  // shows as Pressed.
  isPointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  isPointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  // The press flag is left alone, so a widget held down while the pointer slides off keeps its
  // Pressed look until the release.
  isPointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData&) {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData&) {
  hasSelection_ = false;
  EvaluateAndTransition();
}

// --- Life cycle ---

void Selectable::Awake() {
  // Without a target set, the graphic on the widget's own object shows its state.
  if (targetGraphic_.Get() == nullptr) targetGraphic_ = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
  EnabledSelectables().push_back(this);
  // Records the groups' answer now, so that the first Update reacts only to a later change.
  groupsAllowInteraction_ = CanvasGroup::AllowsInteraction(GetSceneObject());
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  std::erase(EnabledSelectables(), this);
  // Flags left set could bring the widget back pressed or highlighted when it is enabled again.
  isPointerDown_ = false;
  isPointerInside_ = false;
  fading_ = false;
  // A disabled widget shows nothing of its states: its graphic looks as designed.
  if (transition_ == SelectableTransition::ColorTint) {
    if (Graphic* graphic = TargetGraphic()) graphic->SetRendererColor(Color::white);
  } else if (transition_ == SelectableTransition::SpriteSwap) {
    DoSpriteSwap(nullptr);
  }
  // The graphic no longer shows shownState_, so the next evaluation must not be skipped as
  // unchanged.
  shownOnce_ = false;
}

void Selectable::Update() {
  // Canvas groups tell no one when they stop being interactable; look once a frame.
  const bool allowed = CanvasGroup::AllowsInteraction(GetSceneObject());
  if (allowed != groupsAllowInteraction_) {
    groupsAllowInteraction_ = allowed;
    EvaluateAndTransition();
  }
  if (!fading_) return;
  Graphic* graphic = TargetGraphic();
  // The graphic may go away during a fade; the fade is then dropped.
  if (graphic == nullptr) {
    fading_ = false;
    return;
  }
  // Unscaled time keeps fades running while the game's time scale is zero.
  fadeElapsed_ += Time::UnscaledDeltaTime();
  // With a fade of 0.1 seconds, 0.025 elapsed gives t = 0.25. The clamp makes a long frame end on
  // the target colour, which is written before the fade is marked as finished.
  const float t = fadeLength_ > 0.0f ? Mathf::Clamp01(fadeElapsed_ / fadeLength_) : 1.0f;
  graphic->SetRendererColor(LerpColor(fadeFrom_, fadeTo_, t));
  if (t >= 1.0f) fading_ = false;
}

// --- Transitions ---

void Selectable::EvaluateAndTransition(bool instant) {
  // Events can reach this while the widget is disabled; its graphic then keeps the look OnDisable
  // gave it.
  if (!IsActiveAndEnabled()) return;
  const SelectionState state = CurrentSelectionState();
  if (shownOnce_ && state == shownState_ && !instant) return;
  // Recorded before the virtual call, so that an override which evaluates the same state again
  // returns at the check above instead of recursing.
  shownState_ = state;
  shownOnce_ = true;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  switch (transition_) {
    case SelectableTransition::None:
      return;
    case SelectableTransition::ColorTint: {
      Color tint = colors_.normalColor;
      switch (state) {
        case SelectionState::Normal:
          tint = colors_.normalColor;
          break;
        case SelectionState::Highlighted:
          tint = colors_.highlightedColor;
          break;
        case SelectionState::Pressed:
          tint = colors_.pressedColor;
          break;
        case SelectionState::Selected:
          tint = colors_.selectedColor;
          break;
        case SelectionState::Disabled:
          tint = colors_.disabledColor;
          break;
      }
      StartColorTween(Scaled(tint, colors_.colorMultiplier), instant);
      return;
    }
    case SelectableTransition::SpriteSwap:
      switch (state) {
        case SelectionState::Normal:
          DoSpriteSwap(nullptr);
          break;
        case SelectionState::Highlighted:
          // A state with no sprite set passes null, which clears the override just as Normal does.
          DoSpriteSwap(sprites_.highlightedSprite);
          break;
        case SelectionState::Pressed:
          DoSpriteSwap(sprites_.pressedSprite);
          break;
        case SelectionState::Selected:
          DoSpriteSwap(sprites_.selectedSprite);
          break;
        case SelectionState::Disabled:
          DoSpriteSwap(sprites_.disabledSprite);
          break;
      }
      return;
  }
}

void Selectable::StartColorTween(Color target, bool instant) {
  Graphic* graphic = TargetGraphic();
  if (graphic == nullptr) return;
  if (instant || colors_.fadeDuration <= 0.0f) {
    // A fade still running would overwrite the colour in the next Update.
    fading_ = false;
    graphic->SetRendererColor(target);
    return;
  }
  // Starts from the colour on the graphic now, not from the previous state's colour, so a fade
  // interrupted halfway turns to its new target without a jump. The new fade takes the full
  // duration again.
  fadeFrom_ = graphic->RendererColor();
  fadeTo_ = target;
  fadeElapsed_ = 0.0f;
  fadeLength_ = colors_.fadeDuration;
  fading_ = true;
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
  if (Image* image = TargetImage()) image->SetOverrideSprite(sprite);
}

}  // namespace Engine
