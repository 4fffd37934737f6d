#pragma once
// GridScrollView: a scroll list of any number of items that keeps only the cells it shows. The
// items are laid out in a grid (columns of a vertical list, rows of a horizontal one); cells are
// copies of one template, made as they are first needed and handed from items that scroll out
// to items that scroll in, so a list of 10,000 items holds no more cells than its view can show
// plus two lines. Each time a cell takes an item the fill callback gets its holder, which knows
// the item's index; the list's data stays with the caller.
//
// Scene: the view's object carries a ScrollRect (added when missing) for drags and glides; the
// content is a child of the viewport and is given top-left anchors and pivot and its grid size
// at each Reset; each cell copy gets top-left anchors and the template's size. A template lying
// in the content is hidden, so it never shows as a stray cell.
//
// Reset(count) lays the list out for count items and fills every cell on show again (the data
// changed), keeping the scroll position when it still fits. JumpTo and SmoothScrollTo place
// the point itemOffset along an item (0 its start, 1 its end) at viewportOffset along the view;
// both clamp the index into the list and the position to its ends. A smooth scroll runs on
// unscaled time, stops the ScrollRect's glide, ends on its target exactly, and gives way to a
// drag; a second one while it runs is ignored unless it overrides.
//
// Fields: "cellTemplate", "viewport", "content" (objects), "direction" (Vertical, Horizontal),
// "constraintCount" (columns, or rows of a horizontal list; at least 1), "spacing", "padding" (a
// Rect read as left, right, top, bottom).

#include <functional>
#include <memory>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/rect_transform.h"
#include "engine/ui/grid_scroll_layout.h"

namespace Engine {

class ScrollRect;

// One cell: its root object (a copy of the template) and the item it shows, -1 while hidden.
class GridCellHolder {
 public:
  explicit GridCellHolder(SceneObject& root) : root_(&root) {}
  int ItemIndex() const { return index_; }
  SceneObject* Root() const { return root_.Get(); }

 private:
  friend class GridScrollView;
  Handle<SceneObject> root_;
  int index_ = -1;
};

class GridScrollView : public Behaviour {
  ENGINE_COMPONENT(GridScrollView)

 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };
  using FillCallback = std::function<void(GridCellHolder&)>;
  // Gets the share of the smooth scroll done, 0..1, after each step; 1 once, at the end.
  using ProgressCallback = std::function<void(float)>;

  static void Describe(ComponentDescriptor<GridScrollView>& d);

  GridScrollView() = default;
  GridScrollView(const GridScrollView& other);
  ~GridScrollView() override;

  // --- Settings (a change takes effect at the next Reset) ---
  SceneObject* CellTemplate() const { return cellTemplate_.Get(); }
  void SetCellTemplate(SceneObject* cellTemplate) { cellTemplate_ = Handle<SceneObject>(cellTemplate); }
  SceneObject* Viewport() const { return viewport_.Get(); }
  void SetViewport(SceneObject* viewport) { viewport_ = Handle<SceneObject>(viewport); }
  SceneObject* Content() const { return content_.Get(); }
  void SetContent(SceneObject* content) { content_ = Handle<SceneObject>(content); }
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction) { direction_ = direction; }
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);
  void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
  void SetPadding(RectOffset padding) { padding_ = padding; }
  void SetPaddingRect(Rect padding);
  void SetFill(FillCallback fill) { fill_ = std::move(fill); }

  // --- The list ---
  void Reset(int count);
  int Count() const { return layout_.count; }
  // Fills every cell on show again, as after a change of the items' data.
  void RefreshVisible();

  // --- Position ---
  void JumpTo(int index, float viewportOffset = 0.0f, float itemOffset = 0.0f);
  // False when ignored: another smooth scroll runs and override is false, or the list is empty.
  bool SmoothScrollTo(int index, float duration, float viewportOffset = 0.5f, float itemOffset = 0.0f,
                      ProgressCallback progress = {}, bool overrideRunning = false);
  bool IsSmoothScrolling() const { return smooth_.running; }
  // Along the main axis: 1 at the list's start, 0 at its end; 1 when it cannot scroll.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  // Canvas units a second the content moves at: the ScrollRect's glide, or a smooth scroll's pace.
  Vector2 Velocity() const;
  // How far the content has scrolled along the main axis from its start.
  float ScrollOffset() const;

  // --- Cells ---
  // Cells made so far, on show or waiting; the list never destroys one while it lives.
  int CellCount() const { return static_cast<int>(cells_.size()); }
  // The indices of the items on show, in order.
  std::vector<int> ShownIndices() const;
  // The cell showing item index; null when it is not on show.
  GridCellHolder* CellFor(int index) const;
  ScrollRect* Scroller() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct SmoothScroll {
    bool running = false;
    float from = 0.0f;
    float to = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    float pace = 0.0f;  // units a second in the last step
    ProgressCallback progress;
  };

  RectTransform* ContentRect() const;
  RectTransform* ViewRect() const;
  float ViewLength() const;
  void MoveContent(float offset);
  void SetScrollOffset(float offset);
  void ConnectScroller();
  void PrepareScene();
  // Shows the cells of the items the view sees; refill also fills the cells kept from before.
  void UpdateCells(bool refill);
  GridCellHolder* TakeCell(std::vector<GridCellHolder*>& spare);
  void Place(GridCellHolder& cell, int index);
  void Fill(GridCellHolder& cell);
  void StepSmoothScroll();

  Handle<SceneObject> cellTemplate_;
  Handle<SceneObject> viewport_;
  Handle<SceneObject> content_;
  Direction direction_ = Direction::Vertical;
  int constraintCount_ = 1;
  Vector2 spacing_{0.0f};
  RectOffset padding_;
  FillCallback fill_;

  GridScrollLayout layout_;
  std::vector<std::unique_ptr<GridCellHolder>> cells_;
  // The cells on show, in item order; the shown range is [shownFirst_, shownEnd_).
  std::vector<GridCellHolder*> shown_;
  int shownFirst_ = 0;
  int shownEnd_ = 0;
  std::vector<GridCellHolder*> scratch_;
  // Hidden cells, waiting for the view to need more.
  std::vector<GridCellHolder*> idle_;
  SmoothScroll smooth_;
  Handle<ScrollRect> scroller_;
  int scrollListener_ = 0;
};

}  // namespace Engine
