/*
 * Connects a shared list of std::any items to the recycling grid. Awake prepares the cell
 * template, fills in a missing viewport or content and installs the fill callback. SetDatas and
 * ClearActive then reset the grid to the item count, and the callback leads to FillCell, which
 * hands the item to the views on the cell's root.
 */
#include "ui/widgets/simple_scroller.h"

#include "engine/log.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "engine/ui/layout_element.h"

namespace Lumo {

namespace {
// With stretch, anchors at the parent's corners and a zero size delta make the child cover the
// parent and follow its size; otherwise the new transform is left as created.
Engine::SceneObject* StretchedChild(const char* name, Engine::SceneObject& parent, bool stretch) {
  Engine::SceneObject* child = Engine::SceneObject::Create(name, Engine::TransformKind::Rect);
  child->SetParent(&parent, false);
  if (stretch) {
    Engine::RectTransform* rect = child->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  return child;
}
}  // namespace

void SimpleScroller::Awake() {
  if (Engine::SceneObject* cell = CellTemplate()) {
    cell->SetActive(false);
    Engine::LayoutElement* element = cell->GetComponent<Engine::LayoutElement>();
    if (element == nullptr) element = cell->AddComponent<Engine::LayoutElement>();
    Engine::RectTransform* rect = cell->GetRectTransform();
    if (autoItemSize_ && rect != nullptr) {
      // The template's own scale counts towards the preferred size: 100 x 100 scaled by 0.5 and 2
      // gives 50 x 200.
      const Engine::Vector2 size = rect->GetRect().Size();
      const Engine::Vector3 scale = rect->LocalScale();
      element->SetPreferredWidth(size.x * scale.x);
      element->SetPreferredHeight(size.y * scale.y);
    }
  }
  // The viewport comes first because a new content object is parented to it.
  if (Viewport() == nullptr) SetViewport(StretchedChild("ViewPort", GetSceneObject(), true));
  if (Content() == nullptr) SetContent(StretchedChild("Content", *Viewport(), false));
  // The callback captures a handle, resolved at each call, so it does nothing once the handle no
  // longer yields a scroller.
  const Engine::Handle<SimpleScroller> self(this);
  SetFill([self](Engine::GridCellHolder& holder) {
    if (SimpleScroller* scroller = self.Get()) scroller->FillCell(holder);
  });
  // The base Awake runs last, when the template, viewport, content and fill callback are already
  // in place.
  Engine::GridScrollView::Awake();
}

void SimpleScroller::SetDatas(std::shared_ptr<ItemList> datas) {
  data_ = datas != nullptr ? std::move(datas) : std::make_shared<ItemList>();
  Reset(static_cast<int>(data_->size()));
}

void SimpleScroller::ClearActive() {
  if (data_ != nullptr) data_->clear();
  Reset(0);
}

void SimpleScroller::FillCell(Engine::GridCellHolder& holder) {
  Engine::SceneObject* root = holder.Root();
  if (root == nullptr) return;
  const int index = holder.ItemIndex();
  if (data_ == nullptr || index < 0 || index >= static_cast<int>(data_->size())) {
    // The caller's list shrank since it was bound: nothing to show in this cell.
    root->SetActive(false);
    return;
  }
  // A cell may carry more than one view (its content and a focus item that must know the cell's
  // index): each of them hears of the item.
  bool viewed = false;
  for (Engine::Component* component : root->GetComponents<Engine::Component>()) {
    // ISimpleCellView is not derived from Component, so views are found by a run-time cross-cast;
    // other components give null and are passed over.
    if (auto* view = dynamic_cast<ISimpleCellView*>(component)) {
      view->UpdateCell(holder, (*data_)[static_cast<size_t>(index)]);
      viewed = true;
    }
  }
  if (!viewed) Engine::Log::Error("[UI] Grid list '{}': cell '{}' has no cell view", Name(), root->Name());
}

}  // namespace Lumo
