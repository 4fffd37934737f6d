#pragma once
// SimpleScroller: a grid list of data items (the level list, the wallpaper list) on the
// recycling grid scroll view. Each cell's view component (an ISimpleCellView on the cell's root)
// is handed its item as the cell comes into view.
//
// The list is the caller's own: SetDatas keeps it shared, not copied, so ClearActive empties the
// caller's list too. When the caller shortens it without telling the scroller, cells past its end
// are hidden instead of reading past the list.

#include <any>
#include <memory>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/ui/grid_scroll_view.h"

namespace Lumo {

using ItemList = std::vector<std::any>;

class ISimpleCellView {
 public:
  virtual ~ISimpleCellView() = default;
  virtual void UpdateCell(Engine::GridCellHolder& holder, const std::any& data) = 0;
};

// A cell's view; the game's cells derive from it and override UpdateCell.
class SimpleCellView : public Engine::Behaviour, public ISimpleCellView {
  ENGINE_COMPONENT(SimpleCellView)

 public:
  static void Describe(Engine::ComponentDescriptor<SimpleCellView>&) {}
  void UpdateCell(Engine::GridCellHolder&, const std::any&) override {}
};

class SimpleScroller final : public Engine::GridScrollView {
  ENGINE_COMPONENT(SimpleScroller)

 public:
  static void Describe(Engine::ComponentDescriptor<SimpleScroller>& d) {
    d.Inherit<Engine::GridScrollView>().Field("__AUTO_ITEM_SIZE", &SimpleScroller::autoItemSize_);
  }

  const std::shared_ptr<ItemList>& Data() const { return data_; }
  // Binds the caller's list (null: an empty one) and lays the grid out for its items.
  void SetDatas(std::shared_ptr<ItemList> datas);
  // Empties the bound list itself and the grid.
  void ClearActive();

 protected:
  void Awake() override;

 private:
  void FillCell(Engine::GridCellHolder& holder);

  bool autoItemSize_ = true;
  std::shared_ptr<ItemList> data_;
};

}  // namespace Lumo
