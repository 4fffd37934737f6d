#pragma once
// ScrollRect: a scroll view. Its content (a child rect, usually bigger than the view) moves
// inside the viewport (the window through which it is seen; the scroll rect's own rect when
// none is set) when the player drags anywhere on it, turns the mouse wheel over it, or drags a
// linked scrollbar.
//
// Drags: the view takes drags that start on anything inside it that does not take drags itself,
// so a list of buttons both scrolls and clicks: a press and release on a button clicks it, a
// press that moves past the drag threshold scrolls the list and the button gets no click.
//
// movementType at the edges: Unrestricted lets the content go anywhere; Elastic lets it be
// pulled past an edge with growing resistance and springs it back (elasticity: seconds of the
// spring); Clamped stops it at the edges. After a drag, with inertia, the content glides on at
// the release speed, which decays by decelerationRate each second (0.135: to 13.5 % a second).
//
// normalizedPosition: per axis where the view lies over the content, 0..1, with 1 at the start:
// the top for vertical scrolling (the list as first shown) and the left for horizontal. A
// content no bigger than the view is at 1 (it cannot scroll). Setting it moves the content and
// stops the glide on that axis.
//
// Every LateUpdate (unscaled time) the view reads the content's anchoredPosition afresh, so
// code that moves the content itself (a focus glide) is honoured, then springs, glides and
// raises onValueChanged (the normalized position) when anything moved.
//
// Fields: "content", "viewport" (objects), "horizontal", "vertical" (default true),
// "movementType" (Unrestricted, Elastic, Clamped), "elasticity" (0.1), "inertia" (true),
// "decelerationRate" (0.135), "scrollSensitivity" (1: canvas units per wheel step),
// "horizontalScrollbar", "verticalScrollbar", "onValueChanged".

#include <optional>

#include "engine/events/pointer_handlers.h"
#include "engine/object/component_registry.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/selectable_value_event.h"

namespace Engine {

class Camera;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGINE_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  static void Describe(ComponentDescriptor<ScrollRect>& d);

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);
  ~ScrollRect() override;

  // --- Parts ---
  RectTransform* Content() const;
  void SetContent(SceneObject* content);
  // The viewport set, else the scroll rect's own rect.
  RectTransform* ViewRect() const;
  void SetViewport(SceneObject* viewport);
  Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* VerticalScrollbar() const { return verticalScrollbar_.Get(); }
  void SetVerticalScrollbar(Scrollbar* scrollbar);

  // --- Settings ---
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType type) { movementType_ = type; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds);
  bool Inertia() const { return inertia_; }
  void SetInertia(bool inertia) { inertia_ = inertia; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate);  // clamped to 0..1
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }

  // --- Position ---
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // Canvas units a second the content glides at.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  // Stops the glide and the spring at once.
  void StopMovement() { velocity_ = Vector2(0.0f); }
  bool IsDragging() const { return dragging_; }
  // Raised with NormalizedPosition() whenever the content or the sizes moved, once a frame.
  ValueEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

  // --- Pointer events ---
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds2 {
    Vector2 min{0.0f};
    Vector2 max{0.0f};
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    friend bool operator==(const Bounds2&, const Bounds2&) = default;
  };

  void UpdateBounds();
  Bounds2 ContentBoundsInView() const;
  // How far the content (moved by delta) is from sitting inside the edges; 0 when it does.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalizedAlongAxis(float value, int axis);
  float NormalizedAlongAxis(int axis) const;
  void UpdateScrollbars();
  void LinkScrollbars();
  void UnlinkScrollbars();
  // The layout must stand before bounds are measured.
  void EnsureLayoutHasRebuilt() const;
  const Camera* EventCamera() const;

  Handle<SceneObject> content_;
  Handle<SceneObject> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1.0f;
  Handle<Scrollbar> horizontalScrollbar_;
  Handle<Scrollbar> verticalScrollbar_;
  ValueEvent<Vector2> onValueChanged_;

  Bounds2 viewBounds_;
  Bounds2 contentBounds_;
  Vector2 velocity_{0.0f};
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_{0.0f};
  Vector2 contentStartPosition_{0.0f};

  std::optional<Bounds2> previousViewBounds_;
  Bounds2 previousContentBounds_;
  Vector2 previousPosition_{0.0f};

  Handle<Scrollbar> linkedHorizontal_;
  Handle<Scrollbar> linkedVertical_;
  int horizontalListener_ = 0;
  int verticalListener_ = 0;
};

}  // namespace Engine
