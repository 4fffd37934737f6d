/*
 * Keeps a window of item cells in step with a scrolled content rect. Reset has to come first: it
 * copies the settings into layout_, which then answers the questions of size, visible range and
 * target offset for the other methods. The scroll position is kept nowhere but in the content's
 * anchored position; ScrollOffset reads it and MoveContent writes it. Jumps, smooth scroll steps,
 * the scroll rect's change event and LateUpdate all lead to UpdateCells, which compares the
 * visible range with the one last shown and moves cells between items. cells_ owns the holders,
 * while shown_, scratch_ and idle_ only point to them.
 */
#include "engine/ui/grid_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/tween/ease.h"
#include "engine/ui/scroll_rect.h"

namespace Engine {

// constraintCount and padding go through their setters, since one has to be checked and the other
// converted; the rest are written straight to the members.
void GridScrollView::Describe(ComponentDescriptor<GridScrollView>& d) {
  d.Field("cellTemplate", &GridScrollView::cellTemplate_)
      .Field("viewport", &GridScrollView::viewport_)
      .Field("content", &GridScrollView::content_)
      .Field("direction", &GridScrollView::direction_,
             {{"Vertical", Direction::Vertical}, {"Horizontal", Direction::Horizontal}})
      .Property("constraintCount", &GridScrollView::SetConstraintCount)
      .Field("spacing", &GridScrollView::spacing_)
      .Property("padding", &GridScrollView::SetPaddingRect);
}

// The cells and the motion belong to the original; a copy starts empty and at rest.
GridScrollView::GridScrollView(const GridScrollView& other)
    : Behaviour(other),
      cellTemplate_(other.cellTemplate_),
      viewport_(other.viewport_),
      content_(other.content_),
      direction_(other.direction_),
      constraintCount_(other.constraintCount_),
      spacing_(other.spacing_),
      padding_(other.padding_) {}

GridScrollView::~GridScrollView() = default;

void GridScrollView::SetConstraintCount(int count) {
  if (count < 1) {
    Log::Error("[UI] Grid list '{}': constraint count {} is below 1; 1 is used", Name(), count);
    count = 1;
  }
  constraintCount_ = count;
}

// The casts drop the fraction: 7.9 becomes 7.
void GridScrollView::SetPaddingRect(Rect padding) {
  padding_ = RectOffset{static_cast<int>(padding.x), static_cast<int>(padding.y),
                        static_cast<int>(padding.width), static_cast<int>(padding.height)};
}

void GridScrollView::Awake() {
  ConnectScroller();
}

void GridScrollView::OnDestroy() {
  if (ScrollRect* scroller = scroller_.Get()) scroller->OnValueChanged().RemoveListener(scrollListener_);
  scrollListener_ = 0;
}

ScrollRect* GridScrollView::Scroller() const {
  return scroller_.Get();
}

void GridScrollView::ConnectScroller() {
  // Runs from Awake and again from each PrepareScene, so a scroller already connected must not get
  // a second listener.
  if (scroller_.Get() != nullptr) return;
  ScrollRect* scroller = GetComponent<ScrollRect>();
  if (scroller == nullptr) scroller = GetSceneObject().AddComponent<ScrollRect>();
  scroller_ = Handle<ScrollRect>(scroller);
  // The listener holds a handle instead of this, so an event that arrives after the view is gone
  // does nothing.
  const Handle<GridScrollView> self(this);
  // A drag or a glide moves the content inside the scroll rect's LateUpdate, which may run after
  // this one: its change event keeps the cells in step within the frame.
  scrollListener_ = scroller->OnValueChanged().AddListener([self](const Vector2&) {
    if (GridScrollView* view = self.Get()) view->UpdateCells(false);
  });
}

// --- Scene ---

RectTransform* GridScrollView::ContentRect() const {
  SceneObject* content = content_.Get();
  return content != nullptr ? content->GetRectTransform() : nullptr;
}

RectTransform* GridScrollView::ViewRect() const {
  SceneObject* viewport = viewport_.Get();
  if (viewport == nullptr) viewport = &GetSceneObject();
  return viewport->GetRectTransform();
}

// Reads the axis from layout_, not direction_: a direction set since the last Reset must not mix
// with cells laid out along the old axis.
float GridScrollView::ViewLength() const {
  RectTransform* view = ViewRect();
  if (view == nullptr) return 0.0f;
  const Vector2 size = view->GetRect().Size();
  return layout_.vertical ? size.y : size.x;
}

// Expects layout_.count to be set already, because the content size at the end depends on it.
void GridScrollView::PrepareScene() {
  ConnectScroller();
  ScrollRect* scroller = scroller_.Get();
  RectTransform* content = ContentRect();
  layout_.vertical = direction_ == Direction::Vertical;
  layout_.perLine = constraintCount_;
  layout_.spacing = spacing_;
  layout_.padding = padding_;
  if (SceneObject* cell = cellTemplate_.Get()) {
    if (RectTransform* rect = cell->GetRectTransform()) layout_.cellSize = rect->GetRect().Size();
    if (content != nullptr && cell->ActiveSelf() && cell->GetTransform().IsChildOf(content))
      cell->SetActive(false);
  }
  if (scroller != nullptr) {
    scroller->SetContent(content_.Get());
    scroller->SetViewport(viewport_.Get());
    scroller->SetVertical(layout_.vertical);
    scroller->SetHorizontal(!layout_.vertical);
  }
  if (content != nullptr) {
    // With the top-left corner as anchor and pivot, the anchored position is zero at the list's
    // start, so ScrollOffset can take it as the distance scrolled.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    content->SetSizeDelta(layout_.ContentSize());
  }
}

// --- The list ---

void GridScrollView::Reset(int count) {
  if (count < 0) {
    Log::Error("[UI] Grid list '{}': item count {} is negative; the list is emptied", Name(), count);
    count = 0;
  }
  // Only logged: UpdateCells finds the same lack, takes an empty range and hides the cells on
  // show.
  if (cellTemplate_.Get() == nullptr || ContentRect() == nullptr)
    Log::Error("[UI] Grid list '{}': no cell template or content; no cells are shown", Name());
  layout_.count = count;
  PrepareScene();
  // A shorter list may end above the view: bring its end back into it.
  const float offset = ScrollOffset();
  // For example, 30 items at 4 to a line make 8 lines; with lines of 100 and a view of 300 the
  // range is 800 - 300 = 500, so an offset of 125,000 left from a longer list comes back to 500.
  const float clamped = std::clamp(offset, 0.0f, layout_.ScrollRange(ViewLength()));
  if (clamped != offset) {
    // Only moved here: the refill below fills each cell once.
    MoveContent(clamped);
    // A glide still under way would carry the content on from the corrected place.
    if (ScrollRect* scroller = scroller_.Get()) scroller->StopMovement();
  }
  UpdateCells(true);
}

void GridScrollView::RefreshVisible() {
  UpdateCells(true);
}

void GridScrollView::UpdateCells(bool refill) {
  RectTransform* content = ContentRect();
  SceneObject* cellTemplate = cellTemplate_.Get();
  const auto [first, end] = (content != nullptr && cellTemplate != nullptr)
                                ? layout_.VisibleItems(ScrollOffset(), ViewLength())
                                : std::pair<int, int>{0, 0};
  // This makes it cheap to call several times a frame, as the change event and LateUpdate do.
  if (!refill && first == shownFirst_ && end == shownEnd_) return;

  // Cells whose item left the view become spare; those still in it keep their place.
  scratch_.assign(static_cast<size_t>(end - first), nullptr);
  std::vector<GridCellHolder*> spare;
  // Say 0..11 are on show and the view moves on by one line of 4, so the range is [4, 16). The
  // cells of 4..11 land in scratch_[0..7], those of 0..3 become spare, and the empty slots 8..11
  // take them for items 12..15.
  for (GridCellHolder* cell : shown_) {
    if (cell->Root() == nullptr) continue;  // destroyed by someone else: forget it
    if (cell->index_ >= first && cell->index_ < end)
      scratch_[static_cast<size_t>(cell->index_ - first)] = cell;
    else
      spare.push_back(cell);
  }
  shown_.clear();
  for (int index = first; index < end; ++index) {
    GridCellHolder* cell = scratch_[static_cast<size_t>(index - first)];
    const bool fresh = cell == nullptr;
    if (fresh) {
      cell = TakeCell(spare);
      if (cell == nullptr) break;
      Place(*cell, index);
    }
    shown_.push_back(cell);
    // Place has run by now for a fresh cell, so the callback sees the new index on an active,
    // positioned object. A kept cell is filled only when the data may have changed.
    if (fresh || refill) Fill(*cell);
  }
  // Spare cells left over are hidden, not destroyed: the list may grow back.
  for (GridCellHolder* cell : spare) {
    cell->index_ = -1;
    if (SceneObject* root = cell->Root(); root != nullptr && root->ActiveSelf()) root->SetActive(false);
    idle_.push_back(cell);
  }
  shownFirst_ = first;
  // Counted from the cells really shown, as the loop may stop early: CellFor then stays within
  // shown_, and the next call sees a range that differs from this one and tries again.
  shownEnd_ = first + static_cast<int>(shown_.size());
}

// Spare cells go first because they are still active and need no switching on; a new copy is made
// only when no hidden cell is left either. Null means that no cell can be had.
GridCellHolder* GridScrollView::TakeCell(std::vector<GridCellHolder*>& spare) {
  if (!spare.empty()) {
    GridCellHolder* cell = spare.back();
    spare.pop_back();
    return cell;
  }
  // A cell hidden by an earlier, longer view.
  while (!idle_.empty()) {
    GridCellHolder* cell = idle_.back();
    idle_.pop_back();
    // A holder whose object was destroyed is dropped from idle_ and the search goes on.
    if (cell->Root() != nullptr) return cell;
  }
  SceneObject* cellTemplate = cellTemplate_.Get();
  RectTransform* content = ContentRect();
  if (cellTemplate == nullptr || content == nullptr) return nullptr;
  SceneObject* copy = Instantiate(*cellTemplate, content_.Get(), false);
  if (copy == nullptr || copy->GetRectTransform() == nullptr) {
    Log::Error("[UI] Grid list '{}': the cell template could not be copied as a rect", Name());
    return nullptr;
  }
  RectTransform* rect = copy->GetRectTransform();
  // Both anchors sit in one point, so the size delta is the cell's full size. The pivot stays the
  // template's; Place allows for it.
  rect->SetAnchorMin({0.0f, 1.0f});
  rect->SetAnchorMax({0.0f, 1.0f});
  rect->SetSizeDelta(layout_.cellSize);
  // Each holder has its own allocation, so the raw pointers in the other lists stay valid when
  // cells_ grows.
  cells_.push_back(std::make_unique<GridCellHolder>(*copy));
  return cells_.back().get();
}

void GridScrollView::Place(GridCellHolder& cell, int index) {
  cell.index_ = index;
  SceneObject* root = cell.Root();
  RectTransform* rect = root->GetRectTransform();
  const Vector2 pivot = rect->Pivot();
  const Vector2 topLeft = layout_.CellTopLeft(index);
  // Moves from the cell's top-left corner to its pivot, with y pointing up. A 50 x 100 cell with a
  // centred pivot and its corner at (100, -100) goes to (125, -150).
  rect->SetAnchoredPosition(
      {topLeft.x + pivot.x * layout_.cellSize.x, topLeft.y - (1.0f - pivot.y) * layout_.cellSize.y});
  if (!root->ActiveSelf()) root->SetActive(true);
}

// Calling an empty std::function would throw; without a callback the cells are shown as they are.
void GridScrollView::Fill(GridCellHolder& cell) {
  if (fill_) fill_(cell);
}

std::vector<int> GridScrollView::ShownIndices() const {
  std::vector<int> indices;
  indices.reserve(shown_.size());
  for (const GridCellHolder* cell : shown_)
    indices.push_back(cell->index_);
  return indices;
}

// With [392, 408) on show, item 401 is shown_[9].
GridCellHolder* GridScrollView::CellFor(int index) const {
  if (index < shownFirst_ || index >= shownEnd_) return nullptr;
  return shown_[static_cast<size_t>(index - shownFirst_)];
}

// --- Position ---

float GridScrollView::ScrollOffset() const {
  RectTransform* content = ContentRect();
  if (content == nullptr) return 0.0f;
  const Vector2 position = content->AnchoredPosition();
  // Scrolling on moves the content up in a vertical list and left in a horizontal one; the minus
  // makes the offset grow in both.
  return layout_.vertical ? position.y : -position.x;
}

void GridScrollView::MoveContent(float offset) {
  RectTransform* content = ContentRect();
  if (content == nullptr) return;
  // Read first so that the position across the main axis is kept.
  Vector2 position = content->AnchoredPosition();
  if (layout_.vertical)
    position.y = offset;
  else
    position.x = -offset;
  content->SetAnchoredPosition(position);
}

void GridScrollView::SetScrollOffset(float offset) {
  MoveContent(offset);
  UpdateCells(false);
}

// For item 401 at 4 to a line of 100, with viewportOffset 0.5 in a view of 300, the line starts at
// 10,000 and the offset is 10,000 - 150 = 9,850. A smooth scroll cut off here gets no final
// progress call.
void GridScrollView::JumpTo(int index, float viewportOffset, float itemOffset) {
  smooth_.running = false;
  if (ScrollRect* scroller = scroller_.Get()) scroller->StopMovement();
  SetScrollOffset(layout_.OffsetFor(index, ViewLength(), viewportOffset, itemOffset));
}

bool GridScrollView::SmoothScrollTo(int index, float duration, float viewportOffset, float itemOffset,
                                    ProgressCallback progress, bool overrideRunning) {
  if (smooth_.running && !overrideRunning) return false;
  if (layout_.count == 0) return false;
  // Clears the time, pace and callback of a scroll being overridden; the new one starts from
  // wherever the content is now.
  smooth_ = SmoothScroll{};
  smooth_.from = ScrollOffset();
  smooth_.to = layout_.OffsetFor(index, ViewLength(), viewportOffset, itemOffset);
  smooth_.duration = duration;
  smooth_.progress = std::move(progress);
  smooth_.running = true;
  if (ScrollRect* scroller = scroller_.Get()) scroller->StopMovement();
  // The single step reaches the target and calls progress before this returns, unless a drag is
  // on, which cancels it.
  if (duration <= 0.0f) StepSmoothScroll();
  return true;
}

void GridScrollView::StepSmoothScroll() {
  if (!smooth_.running) return;
  ScrollRect* scroller = scroller_.Get();
  // The player's finger wins over the animation.
  if (scroller != nullptr && scroller->IsDragging()) {
    // The content stays where it is, and progress is not called.
    smooth_.running = false;
    smooth_.pace = 0.0f;
    return;
  }
  const float dt = Time::UnscaledDeltaTime();
  smooth_.elapsed += dt;
  // A zero duration must not be divided by, and a long last frame must not overshoot: 0.25 s into
  // a 0.2 s scroll gives 1.
  const float t = smooth_.duration <= 0.0f ? 1.0f : std::min(1.0f, smooth_.elapsed / smooth_.duration);
  const float before = ScrollOffset();
  const float offset =
      t >= 1.0f ? smooth_.to : smooth_.from + (smooth_.to - smooth_.from) * Evaluate(Ease::OutCubic, t);
  // Repeated at each step, so that the scroll rect's own glide does not pull against the
  // animation.
  if (scroller != nullptr) scroller->StopMovement();
  SetScrollOffset(offset);
  // Moving from 100 to 130 in 0.02 s gives 1,500; a frame with no time passed gives 0 instead of a
  // division by zero.
  smooth_.pace = dt > 0.0f ? (offset - before) / dt : 0.0f;
  if (t >= 1.0f) {
    smooth_.running = false;
    smooth_.pace = 0.0f;
  }
  // The callback may start another scroll: it runs after this one's state is settled.
  ProgressCallback progress = smooth_.running ? smooth_.progress : std::move(smooth_.progress);
  // Called through the local, not smooth_.progress: a callback that starts another scroll replaces
  // smooth_, which would destroy the function while it runs.
  if (progress) progress(t);
}

void GridScrollView::Update() {
  StepSmoothScroll();
}

// Catches moves of the content, or changes of the view's size, that came without a change event.
void GridScrollView::LateUpdate() {
  UpdateCells(false);
}

float GridScrollView::NormalizedPosition() const {
  const float range = layout_.ScrollRange(ViewLength());
  if (range <= 0.0f) return 1.0f;
  // The clamp holds the result in 0..1 even while the content is pulled past an end.
  return 1.0f - std::clamp(ScrollOffset() / range, 0.0f, 1.0f);
}

// The inverse of NormalizedPosition: with a range of 500, 0.25 gives an offset of 375.
void GridScrollView::SetNormalizedPosition(float position) {
  smooth_.running = false;
  if (ScrollRect* scroller = scroller_.Get()) scroller->StopMovement();
  SetScrollOffset((1.0f - std::clamp(position, 0.0f, 1.0f)) * layout_.ScrollRange(ViewLength()));
}

Vector2 GridScrollView::Velocity() const {
  // The pace is measured along the offset, so a horizontal list turns its sign: 1,500 reads as
  // (-1500, 0).
  if (smooth_.running) {
    // In the content's position units, as the scroll rect reports its glide.
    return layout_.vertical ? Vector2(0.0f, smooth_.pace) : Vector2(-smooth_.pace, 0.0f);
  }
  ScrollRect* scroller = scroller_.Get();
  return scroller != nullptr ? scroller->Velocity() : Vector2(0.0f);
}

}  // namespace Engine
