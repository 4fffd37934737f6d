/*
 * Moves a content rect inside a view and keeps scrollbars and listeners in step with it. Both
 * rects are measured in the view's local space and cached by UpdateBounds; CalculateOffset and
 * NormalizedAlongAxis only read that cache, so it must be refreshed before they are used. Pointer
 * events and position setters move the content directly, while LateUpdate adds the spring and the
 * glide, derives the release speed and reports changes. A linked scrollbar feeds back through
 * SetNormalizedAlongAxis, and UpdateScrollbars writes to it silently so that the two do not call
 * each other in a loop.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace Engine {
namespace {

// Movements smaller than this are rounding, not scrolling.
constexpr float kEdgeSlack = 0.001f;
// Below this speed (units a second) a glide or a spring has stopped.
constexpr float kRestSpeed = 1.0f;

// How far a content pulled over past an edge by overStretching actually goes: it follows the
// finger less and less, never by more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
  const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
  // Starts at 0.55 of the pull and flattens out towards viewSize. With a view of 400, a pull of
  // 100 gives (1 - 1 / 1.1375) * 400, about 48. The sign is put back at the end because the curve
  // works on the absolute value.
  return (1.0f - 1.0f / ((std::abs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize * sign;
}

}  // namespace

void ScrollRect::Describe(ComponentDescriptor<ScrollRect>& d) {
  // elasticity and decelerationRate go through their setters and so get the range checks. The
  // scrollbars are bound to their fields, which leaves the linking to OnEnable.
  d.Field("content", &ScrollRect::content_)
      .Field("viewport", &ScrollRect::viewport_)
      .Field("horizontal", &ScrollRect::horizontal_)
      .Field("vertical", &ScrollRect::vertical_)
      .Field("movementType", &ScrollRect::movementType_,
             {{"Unrestricted", MovementType::Unrestricted},
              {"Elastic", MovementType::Elastic},
              {"Clamped", MovementType::Clamped}})
      .Property("elasticity", &ScrollRect::SetElasticity)
      .Field("inertia", &ScrollRect::inertia_)
      .Property("decelerationRate", &ScrollRect::SetDecelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity_)
      .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_)
      .Field("verticalScrollbar", &ScrollRect::verticalScrollbar_)
      .Field("onValueChanged", &ScrollRect::onValueChanged_)
      .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
      .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement);
}

// The motion and the scrollbar links belong to the original; a copy starts at rest.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Behaviour(other),
      content_(other.content_),
      viewport_(other.viewport_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      movementType_(other.movementType_),
      elasticity_(other.elasticity_),
      inertia_(other.inertia_),
      decelerationRate_(other.decelerationRate_),
      scrollSensitivity_(other.scrollSensitivity_),
      horizontalScrollbar_(other.horizontalScrollbar_),
      verticalScrollbar_(other.verticalScrollbar_),
      onValueChanged_(other.onValueChanged_) {}

ScrollRect::~ScrollRect() = default;

// --- Parts ---

RectTransform* ScrollRect::Content() const {
  SceneObject* content = content_.Get();
  return content != nullptr ? content->GetRectTransform() : nullptr;
}

void ScrollRect::SetContent(SceneObject* content) {
  content_ = Handle<SceneObject>(content);
}

// A viewport object without a RectTransform also falls back to the view's own rect. The result can
// still be null, so callers check it.
RectTransform* ScrollRect::ViewRect() const {
  if (SceneObject* viewport = viewport_.Get()) {
    if (RectTransform* rect = viewport->GetRectTransform()) return rect;
  }
  return GetSceneObject().GetRectTransform();
}

void ScrollRect::SetViewport(SceneObject* viewport) {
  viewport_ = Handle<SceneObject>(viewport);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  horizontalScrollbar_ = Handle<Scrollbar>(scrollbar);
  // While the view is inactive only the handle is stored; OnEnable links it later.
  if (IsActiveAndEnabled()) LinkScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  verticalScrollbar_ = Handle<Scrollbar>(scrollbar);
  if (IsActiveAndEnabled()) LinkScrollbars();
}

// --- Settings ---

void ScrollRect::SetElasticity(float seconds) {
  if (seconds < 0.0f) {
    Log::Error("[UI] Scroll view '{}': elasticity {} is negative; 0.1 is used", Name(), seconds);
    seconds = 0.1f;
  }
  elasticity_ = seconds;
}

void ScrollRect::SetDecelerationRate(float rate) {
  // A rate above 1 would make the glide speed up. At 0 the glide stops in the first frame it is
  // applied.
  decelerationRate_ = Mathf::Clamp01(rate);
}

// --- Bounds ---

void ScrollRect::EnsureLayoutHasRebuilt() const {
  // Inside the canvas update the layout is being made; elsewhere a pending layout would leave
  // the content at last frame's size.
  CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Instance();
  if (registry.QueuedLayoutCount() > 0 && !registry.IsRebuildingLayout() && !registry.IsRebuildingGraphics())
    Canvas::ForceUpdateCanvases();
}

// Takes the box around all four corners, so a scaled or rotated content is measured by the space
// it covers in the view. Without a content or a view the box is empty at the origin.
ScrollRect::Bounds2 ScrollRect::ContentBoundsInView() const {
  const RectTransform* content = Content();
  const RectTransform* view = ViewRect();
  if (content == nullptr || view == nullptr) return {};
  // Starts inside out, so the first corner replaces both limits.
  Bounds2 bounds{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector3 local = view->InverseTransformPoint(corner);
    bounds.min = glm::min(bounds.min, Vector2(local.x, local.y));
    bounds.max = glm::max(bounds.max, Vector2(local.x, local.y));
  }
  return bounds;
}

// Has to run again after the content, the view or the layout changes, since the edge and position
// calculations use the stored boxes. Both boxes are in the view's local space and can be
// subtracted directly.
void ScrollRect::UpdateBounds() {
  const RectTransform* view = ViewRect();
  if (view == nullptr) return;
  const Rect viewRect = view->GetRect();
  viewBounds_ = {viewRect.Min(), viewRect.Max()};
  const RectTransform* content = Content();
  if (content == nullptr) {
    contentBounds_ = {};
    return;
  }
  contentBounds_ = ContentBoundsInView();
  // A content smaller than the view counts as filling it, placed by its pivot: a list shorter
  // than its window stays at the top (pivot at the top) rather than being pulled to the middle.
  Vector2 size = contentBounds_.Size();
  Vector2 center = contentBounds_.Center();
  const Vector2 excess = viewBounds_.Size() - size;
  const Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0.0f) {
      // View 0..100, content 40..100 with its pivot at the top: the excess is 40 and the centre
      // goes from 70 down to 50. With the size raised to 100 the box becomes 0..100, so no edge
      // shows a gap.
      center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
      size[axis] = viewBounds_.Size()[axis];
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// The result is the correction to add, not the overshoot: with a view of 0..100 and a content at
// 20..220, x is -20. UpdateBounds has made the content at least as large as the view, so apart
// from rounding only one side of an axis can have a gap. An axis that does not scroll gets 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{0.0f};
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Vector2 min = contentBounds_.min + delta;
  const Vector2 max = contentBounds_.max + delta;
  if (horizontal_) {
    const float minOffset = viewBounds_.min.x - min.x;
    const float maxOffset = viewBounds_.max.x - max.x;
    if (minOffset < -kEdgeSlack) {
      offset.x = minOffset;
    } else if (maxOffset > kEdgeSlack) {
      offset.x = maxOffset;
    }
  }
  if (vertical_) {
    const float minOffset = viewBounds_.min.y - min.y;
    const float maxOffset = viewBounds_.max.y - max.y;
    if (maxOffset > kEdgeSlack) {
      offset.y = maxOffset;
    } else if (minOffset < -kEdgeSlack) {
      offset.y = minOffset;
    }
  }
  return offset;
}

// Axes that are switched off keep their current position, whatever the caller worked out for them.
// The bounds are measured again after a move so that later steps in the same frame see the new
// place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = Content();
  if (content == nullptr) return;
  const Vector2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
  UpdateBounds();
}

// --- Position ---

float ScrollRect::NormalizedAlongAxis(int axis) const {
  // With a content of 300 and a view of 100, 200 are hidden; a content at -200..100 under a view
  // at 0..100 gives 200 / 200 = 1 vertically. The result is not clamped: pulled 20 past the top,
  // it reads 1.1. The early return also keeps the division away from zero.
  const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
  if (hidden <= kEdgeSlack) return 1.0f;
  // Measured from the content's low edge: 1 with the view at the content's top, 0 at its left.
  const float fromLow = (viewBounds_.min[axis] - contentBounds_.min[axis]) / hidden;
  return axis == 1 ? fromLow : 1.0f - fromLow;
}

float ScrollRect::HorizontalNormalizedPosition() const {
  // The getter is const but has to refresh the cached boxes. Unlike the setter, it does not force
  // a pending layout first.
  const_cast<ScrollRect*>(this)->UpdateBounds();
  return NormalizedAlongAxis(0);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  return NormalizedAlongAxis(1);
}

Vector2 ScrollRect::NormalizedPosition() const {
  return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAlongAxis(position.x, 0);
  SetNormalizedAlongAxis(position.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  SetNormalizedAlongAxis(position, 0);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetNormalizedAlongAxis(position, 1);
}

// The inverse of NormalizedAlongAxis: it finds where the content's low edge must lie and shifts
// the content by the difference. With 200 hidden and the view's low edge at 0, a vertical value of
// 0.25 puts that edge at -50. The value is not clamped, and the horizontal and vertical switches
// are not consulted.
void ScrollRect::SetNormalizedAlongAxis(float value, int axis) {
  RectTransform* content = Content();
  if (content == nullptr) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float fromLow = axis == 1 ? value : 1.0f - value;
  const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
  const float wantedMin = viewBounds_.min[axis] - fromLow * hidden;
  Vector2 position = content->AnchoredPosition();
  const float moved = wantedMin - contentBounds_.min[axis];
  // Shifts of 0.01 or less are ignored, and they leave the velocity on this axis alone.
  if (std::abs(moved) > 0.01f) {
    position[axis] += moved;
    content->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

// --- Pointer events ---

const Camera* ScrollRect::EventCamera() const {
  const Canvas* canvas = GetComponentInParent<Canvas>();
  return canvas != nullptr ? canvas->EventCamera() : nullptr;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // A finger put down on a gliding list stops it, as on a phone.
  velocity_ = Vector2(0.0f);
}

// Records the cursor and the content position as a pair for OnDrag to measure from. The cursor is
// taken in the view's space because the content itself moves during the drag.
void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  if (eventData.button != PointerButton::Left || view == nullptr || Content() == nullptr) return;
  UpdateBounds();
  pointerStartLocalCursor_ = Vector2(0.0f);
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, EventCamera(),
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = Content()->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = ViewRect();
  RectTransform* content = Content();
  if (!dragging_ || eventData.button != PointerButton::Left || view == nullptr || content == nullptr) return;
  Vector2 localCursor{0.0f};
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, EventCamera(),
                                                                localCursor))
    return;
  UpdateBounds();
  // Worked out from the start of the drag, not from the previous event, so the resistance does not
  // build up and a finger moved back retraces the same path.
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  // Clamped stops at the edge; elastic gives way less and less past it.
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has just put the content on the edge; this lets part of the pull through again.
      // For 100 past the edge of a 400 view the offset is -100, and subtracting about -48 leaves
      // the content 48 past it.
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds_.Size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // velocity_ is left as LateUpdate last smoothed it, and that becomes the speed of the glide.
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* content = Content();
  if (content == nullptr) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // The wheel turned away from the user goes back towards the start: the content moves down.
  delta.y *= -1.0f;
  // A view that scrolls one way only takes the wheel's larger axis for it.
  if (vertical_ && !horizontal_) {
    // With x at 3 and y at -1 the view scrolls by 3, so a sideways wheel also moves a vertical
    // list.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  // During a drag the finger decides the position, and OnDrag would overwrite a wheel step anyway.
  if (dragging_) return;
  Vector2 position = content->AnchoredPosition() + delta * scrollSensitivity_;
  // Only Clamped is held at the edge here. An Elastic content may overshoot and is brought back by
  // the spring in LateUpdate.
  if (movementType_ == MovementType::Clamped)
    position += CalculateOffset(position - content->AnchoredPosition());
  SetContentAnchoredPosition(position);
  scrolling_ = true;
}

// --- Frame ---

void ScrollRect::OnEnable() {
  LinkScrollbars();
  // An empty value makes the next LateUpdate with a content update the bars and raise the event
  // even if nothing moved.
  previousViewBounds_.reset();
}

// Clearing the drag here keeps a view disabled in mid-drag from still counting as held when it is
// enabled again.
void ScrollRect::OnDisable() {
  UnlinkScrollbars();
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2(0.0f);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = Content();
  if (content == nullptr) return;
  EnsureLayoutHasRebuilt();
  UpdateBounds();
  const float deltaTime = Time::UnscaledDeltaTime();
  // Read afresh every frame: whoever moved the content since (a focus glide, a jump to an
  // item) is where the spring and the glide start from.
  Vector2 offset = CalculateOffset(Vector2(0.0f));
  // A frame without elapsed time moves nothing, and a held content is left to OnDrag.
  if (deltaTime > 0.0f && !dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring comes before the glide and works without inertia. It takes over the velocity of
      // a glide that ran past the edge, so the motion carries on without a jump.
      if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        // A wheel step since the last update makes the spring three times slower for this frame,
        // so it pulls less against the wheel.
        const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
        // The target is the edge itself, and speed is carried from frame to frame through
        // velocity_. The time has a floor because an elasticity of 0 is accepted.
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                           std::max(smoothTime, 0.0001f), deltaTime);
        if (std::abs(speed) < kRestSpeed) speed = 0.0f;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // The power makes the decay independent of the frame rate: at 0.135 a speed of 1000 falls
        // to 135 in one second, whether in one step or in two halves of about 0.367 each.
        velocity_[axis] *= std::pow(decelerationRate_, deltaTime);
        if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * deltaTime;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType_ == MovementType::Clamped) {
      // Checks the position the glide is about to reach, so the content is not shown past the edge
      // for a frame.
      offset = CalculateOffset(position - content->AnchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && deltaTime > 0.0f) {
    // The release speed: the drag's recent speed, smoothed so one jerky frame does not fling.
    const Vector2 newVelocity = (content->AnchoredPosition() - previousPosition_) / deltaTime;
    // At 60 frames a second each frame counts for about a sixth; from 0.1 seconds on the new speed
    // replaces the old one entirely. A finger held still feeds in zeros, so a pause before letting
    // go takes the fling away.
    velocity_ = glm::mix(velocity_, newVelocity, Mathf::Clamp01(deltaTime * 10.0f));
  }
  // The sizes are compared as well as the position, since a resized view or content changes the
  // bars without any scrolling.
  if (!previousViewBounds_ || *previousViewBounds_ != viewBounds_ ||
      previousContentBounds_ != contentBounds_ || previousPosition_ != content->AnchoredPosition()) {
    // Before the event, so listeners find the scrollbars already up to date.
    UpdateScrollbars();
    onValueChanged_.Invoke(Vector2(NormalizedAlongAxis(0), NormalizedAlongAxis(1)));
    previousViewBounds_ = viewBounds_;
    previousContentBounds_ = contentBounds_;
    previousPosition_ = content->AnchoredPosition();
  }
  // The wheel flag covers one update; each wheel event sets it again.
  scrolling_ = false;
}

// --- Scrollbars ---

void ScrollRect::UpdateScrollbars() {
  const Vector2 offset = CalculateOffset(Vector2(0.0f));
  auto update = [&](Scrollbar* bar, int axis) {
    if (bar == nullptr) return;
    const float contentSize = contentBounds_.Size()[axis];
    // The handle shows the visible share and shrinks when the content is pulled past an edge: view
    // 100 and content 400 give 0.25, and 20 past the edge gives 80 / 400 = 0.2.
    bar->SetSize(contentSize > 0.0f
                     ? Mathf::Clamp01((viewBounds_.Size()[axis] - std::abs(offset[axis])) / contentSize)
                     : 1.0f);
    // The bars run left to right and bottom to top: a horizontal bar at 0 shows the start.
    const float normalized = NormalizedAlongAxis(axis);
    // A notifying write would come back through the listener into SetNormalizedAlongAxis, which
    // can stop the glide.
    bar->SetValueWithoutNotify(axis == 0 ? 1.0f - normalized : normalized);
  };
  update(linkedHorizontal_.Get(), 0);
  update(linkedVertical_.Get(), 1);
}

void ScrollRect::LinkScrollbars() {
  // Makes repeated calls harmless: a bar never ends up with two listeners from this view.
  UnlinkScrollbars();
  // The listeners hold a handle instead of this and look the view up on each call, so they do
  // nothing once it no longer resolves.
  const Handle<ScrollRect> self(this);
  if (Scrollbar* bar = horizontalScrollbar_.Get()) {
    // Remembers which bar got the listener. The setter changes horizontalScrollbar_ before
    // relinking, so that field can no longer tell where to remove it.
    linkedHorizontal_ = horizontalScrollbar_;
    horizontalListener_ = bar->OnValueChanged().AddListener([self](const float& value) {
      // The horizontal bar runs opposite to the normalized position, so this undoes the flip made
      // in UpdateScrollbars.
      if (ScrollRect* view = self.Get()) view->SetNormalizedAlongAxis(1.0f - value, 0);
    });
  }
  if (Scrollbar* bar = verticalScrollbar_.Get()) {
    linkedVertical_ = verticalScrollbar_;
    verticalListener_ = bar->OnValueChanged().AddListener([self](const float& value) {
      if (ScrollRect* view = self.Get()) view->SetNormalizedAlongAxis(value, 1);
    });
  }
}

void ScrollRect::UnlinkScrollbars() {
  // A bar that no longer resolves is skipped. Clearing the links and ids afterwards lets this run
  // again with nothing linked.
  if (Scrollbar* bar = linkedHorizontal_.Get()) bar->OnValueChanged().RemoveListener(horizontalListener_);
  if (Scrollbar* bar = linkedVertical_.Get()) bar->OnValueChanged().RemoveListener(verticalListener_);
  linkedHorizontal_ = Handle<Scrollbar>();
  linkedVertical_ = Handle<Scrollbar>();
  horizontalListener_ = 0;
  verticalListener_ = 0;
}

}  // namespace Engine
