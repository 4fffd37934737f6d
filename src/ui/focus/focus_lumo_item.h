#pragma once
// FocusLumoItem: the focus item of a grid list's cell. Taking the focus asks the list to bring the
// cell's item to the middle of the view, and once more a frame later, when the list may have
// laid out cells it was still making.

#include <any>

#include "engine/ui/grid_scroll_view.h"
#include "ui/focus/focus_item.h"
#include "ui/widgets/simple_scroller.h"

namespace TavPlugin::Focus {

class FocusLumoItem : public FocusItem, public Lumo::ISimpleCellView {
  ENGINE_COMPONENT(FocusLumoItem)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusLumoItem>& d) {
    d.Inherit<FocusItem>().Field("index", &FocusLumoItem::index);
  }

  // The item index of the cell on show.
  int index = 0;
  Engine::Handle<Engine::GridScrollView> scroller;

  void UpdateCell(Engine::GridCellHolder& holder, const std::any& data) override;
  // Replaces the base step: the item's own got-focus callback is not called.
  void OnFocused() override;

 protected:
  void Start() override;
  // One request to the list; a seam for the tests.
  virtual void RequestScroll(Engine::GridScrollView& list);

 private:
  Engine::Routine RequestAgainNextFrame();
};

}  // namespace TavPlugin::Focus
