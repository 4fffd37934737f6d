#pragma once
// MyController and MyCell: the smallest use of SimpleScroller, a grid of coloured numbered cells,
// kept as a working example for screens that add lists.

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/simple_scroller.h"

namespace Lumo {

class MyController final : public Engine::Behaviour {
  ENGINE_COMPONENT(MyController)

 public:
  static void Describe(Engine::ComponentDescriptor<MyController>& d) {
    d.Field("count", &MyController::count);
  }
  int count = 151;

 protected:
  // Binds count random opaque colours to the scroller on this object.
  void Start() override;
};

class MyCell final : public SimpleCellView {
  ENGINE_COMPONENT(MyCell)

 public:
  static void Describe(Engine::ComponentDescriptor<MyCell>& d) {
    d.Inherit<SimpleCellView>()
        .Field("titleText", &MyCell::titleText)
        .Field("backgroundImage", &MyCell::backgroundImage);
  }
  Engine::Handle<Engine::Text> titleText;
  Engine::Handle<Engine::Image> backgroundImage;

  // data holds an Engine::Color.
  void UpdateCell(Engine::GridCellHolder& holder, const std::any& data) override;
};

}  // namespace Lumo
