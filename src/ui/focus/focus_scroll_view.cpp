/*
 * Slides a scroll view's content until the focused cell shows in its window, and picks the next
 * cell for an arrow key. Gaining the focus runs UpdatePos, which turns the cell's edges into a
 * target for the content; Update then closes in on it each frame until the focus is lost. The
 * view, the window and the cell must be assigned or found in Start before that, or nothing moves.
 */
#include "ui/focus/focus_scroll_view.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/time/time.h"

namespace TavPlugin::Focus {

RectEdges RectEdges::Of(const Engine::SceneObject& object) {
  const Engine::RectTransform* rect = object.GetRectTransform();
  if (rect == nullptr) return {0, 0, 0, 0};
  const Engine::Vector3 position = rect->LocalPosition();
  const Engine::Vector2 size = rect->GetRect().Size();
  const Engine::Vector2 pivot = rect->Pivot();
  // A pivot of 0 lies at the left or bottom edge and 1 at the right or top, with y growing upward.
  // At position (0, -350), size 200 x 100 and pivot (0, 1) the edges are left 0, right 200, top
  // -350 and bottom -450.
  return {position.x - size.x * pivot.x, position.x + size.x * (1.0f - pivot.x),
          position.y + size.y * (1.0f - pivot.y), position.y - size.y * pivot.y};
}

void FocusScrollViewFix::Awake() {
  if (mRect == nullptr) mRect = GetSceneObject().GetHandle();
}

RectEdges FocusScrollViewFix::Edges() const {
  const Engine::SceneObject* rect = mRect.Get();
  return RectEdges::Of(rect != nullptr ? *rect : GetSceneObject());
}
float FocusScrollViewFix::LeftX() const {
  return Edges().left;
}
float FocusScrollViewFix::RightX() const {
  return Edges().right;
}
float FocusScrollViewFix::TopY() const {
  return Edges().top;
}
float FocusScrollViewFix::BottomY() const {
  return Edges().bottom;
}

void FocusScrollViewItem::Describe(Engine::ComponentDescriptor<FocusScrollViewItem>& d) {
  d.Field("mRect", &FocusScrollViewItem::mRect)
      .Field("mViewRect", &FocusScrollViewItem::mViewRect)
      .Field("mView", &FocusScrollViewItem::mView)
      .Field("mViewFix", &FocusScrollViewItem::mViewFix);
}

void FocusScrollViewItem::Awake() {
  if (mRect == nullptr) mRect = GetSceneObject().GetHandle();
}

void FocusScrollViewItem::Start() {
  if (mView == nullptr) {
    mView = Engine::Handle<Engine::ScrollRect>(GetComponentInParent<Engine::ScrollRect>(true));
    // The window is filled in only along with the view. A template that assigns mView must assign
    // mViewRect as well, or UpdatePos returns early.
    if (Engine::ScrollRect* view = mView.Get()) mViewRect = view->GetSceneObject().GetHandle();
  }
  if (mViewFix == nullptr)
    mViewFix = Engine::Handle<FocusScrollViewFix>(GetComponentInParent<FocusScrollViewFix>(true));
}

RectEdges FocusScrollViewItem::Edges() const {
  const Engine::SceneObject* rect = mRect.Get();
  RectEdges edges = RectEdges::Of(rect != nullptr ? *rect : GetSceneObject());
  if (const FocusScrollViewFix* fix = mViewFix.Get()) {
    // Moves the edges from the nested container's coordinates into the content's, counting from
    // the container's top-left corner. A cell at (0, -100) in a container at (30, -200) gets left
    // 30 and top -300.
    const float left = fix->LeftX();
    const float top = fix->TopY();
    edges.left += left;
    edges.right += left;
    edges.top += top;
    edges.bottom += top;
  }
  return edges;
}
float FocusScrollViewItem::LeftX() const {
  return Edges().left;
}
float FocusScrollViewItem::RightX() const {
  return Edges().right;
}
float FocusScrollViewItem::TopY() const {
  return Edges().top;
}
float FocusScrollViewItem::BottomY() const {
  return Edges().bottom;
}

void FocusScrollViewItem::UpdatePos() {
  Engine::ScrollRect* view = mView.Get();
  const Engine::SceneObject* windowObject = mViewRect.Get();
  if (view == nullptr || mRect == nullptr || windowObject == nullptr) return;
  Engine::RectTransform* content = view->Content();
  const Engine::RectTransform* window = windowObject->GetRectTransform();
  if (content == nullptr || window == nullptr) return;
  offsetX = 0.0f;
  offsetY = 0.0f;
  // An edge plus c is that edge in the view's coordinates, where the window runs from -size *
  // pivot to size * (1 - pivot) on each axis.
  const Engine::Vector3 c = content->LocalPosition();
  const Engine::Vector2 size = window->GetRect().Size();
  const Engine::Vector2 pivot = content->Pivot();
  const RectEdges edges = Edges();
  if (view->Horizontal()) {
    // The left edge is tested first, so a cell that sticks out on both sides is aligned by its
    // left edge.
    if (edges.left < -c.x - size.x * pivot.x) {
      offsetX = -(edges.left + c.x + size.x * pivot.x);
    } else if (edges.right > size.x * (1.0f - pivot.x) - c.x) {
      offsetX = -(edges.right + c.x - size.x * (1.0f - pivot.x));
    }
  }
  if (view->Vertical()) {
    // With a window 300 high and pivot 1, content at y 240 and a cell top at -200 put the top 40
    // above the window, so the offset is -40. A cell bottom at -450 with the content at 0 gives
    // +150.
    if (c.y - size.y * (1.0f - pivot.y) > -edges.top) {
      offsetY = -(edges.top + c.y - size.y * (1.0f - pivot.y));
    } else if (c.y + size.y * pivot.y < -edges.bottom) {
      offsetY = -(edges.bottom + c.y + size.y * pivot.y);
    }
  }
  // Measured from where the content is now, so a call in mid-glide sets a fresh target. A cell
  // already in view gets the present position.
  target_ = c + Engine::Vector3(offsetX, offsetY, 0.0f);
  isCanMove_ = true;
}

// Runs on scaled time, so a pause stops the list where it is.
void FocusScrollViewItem::Update() {
  if (!isCanMove_) return;
  Engine::ScrollRect* view = mView.Get();
  Engine::RectTransform* content = view != nullptr ? view->Content() : nullptr;
  if (content == nullptr) return;
  // Covers a share of the remaining way, about 0.13 at 60 frames a second. The clamp keeps a frame
  // longer than 1/8 second from overshooting. Arriving does not clear the flag; losing the focus
  // does.
  const float t = std::clamp(8.0f * Engine::Time::DeltaTime(), 0.0f, 1.0f);
  const Engine::Vector3 from = content->LocalPosition();
  content->SetLocalPosition(from + (target_ - from) * t);
}

void FocusScrollViewButton::Start() {
  if (mItem != nullptr) return;
  FocusScrollViewItem* item = GetComponent<FocusScrollViewItem>();
  if (item == nullptr) item = GetComponentInParent<FocusScrollViewItem>(true);
  mItem = Engine::Handle<FocusScrollViewItem>(item);
}

void FocusScrollViewButton::OnFocused() {
  FocusItem::OnFocused();
  if (FocusScrollViewItem* item = mItem.Get()) item->UpdatePos();
}

void FocusScrollViewButton::OnLostFocuse() {
  FocusItem::OnLostFocuse();
  // Cells of one list move the same content, so the one losing the focus must stop pulling it.
  if (FocusScrollViewItem* item = mItem.Get()) item->SetIsCanMove(false);
}

FocusItem* FocusScrollViewButton::Search(Engine::Vector3 dir, const FocusItemList& list) {
  // The cosine of about 63 degrees: candidates further off the pressed direction are ignored. It
  // takes dir to have length 1.
  constexpr float kThreshold = 0.45f;
  FocusItem* best = nullptr;
  float bestScore = 0.0f;
  const Engine::SceneObject* parent = GetSceneObject().Parent();
  const FocusScrollViewItem* myCell = mItem.Get();
  for (const Engine::Handle<FocusItem>& handle : list) {
    FocusItem* candidate = handle.Get();
    if (candidate == nullptr || candidate == this || !candidate->IsActive()) continue;
    const std::optional<Offset> offset = CandidateOffset(*this, *candidate);
    if (!offset) continue;
    const Engine::Vector3 unit = offset->v / offset->length;
    const float dot = dir.x * unit.x + dir.y * unit.y + dir.z * unit.z;
    if (dot <= kThreshold) continue;
    float score = DisWeight / offset->length + dot * AngleWeight;
    // Only candidates within about 8 degrees of straight ahead get the list bonuses, which are
    // meant to outweigh distance.
    if (dot > 0.99f) {
      if (const auto* button = dynamic_cast<const FocusScrollViewButton*>(candidate)) {
        const FocusScrollViewItem* theirCell = button->mItem.Get();
        if (theirCell == nullptr) {
          // Only reported: the candidate gets no bonus but still competes with its plain score.
          Engine::Log::Error("FocusScrollViewButton : {} ViewItem is NULL", candidate->Name());
        } else if (myCell != nullptr &&
                   theirCell->GetSceneObject().Parent() == myCell->GetSceneObject().Parent()) {
          score += 1000.0f;
        }
      } else {
        const Engine::SceneObject* candidateParent = candidate->GetSceneObject().Parent();
        if (candidateParent == parent || candidateParent == &GetSceneObject()) score += 1500.0f;
      }
    }
    if (candidate->Root == Root) score += RootWeight;
    // Strictly greater, so the earlier of two equal candidates wins and a score of 0 or less is
    // never chosen.
    if (score > bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

}  // namespace TavPlugin::Focus
