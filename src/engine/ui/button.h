#pragma once
// Button: a selectable that raises onClick when it is clicked (pressed and released over it
// without a drag), while interactable. Inside a scroll view a press that turns into a drag
// scrolls the view instead and raises nothing.
//
// onClick holds the calls a template binds ("onClick": [{"target": ..., "method": ...}]) and
// the listeners code adds. Press() clicks it from code, for the OK key of focus navigation.
//
// Fields: those of Selectable, and "onClick".

#include "engine/templates/template_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)

 public:
  static void Describe(ComponentDescriptor<Button>& d);

  Button() = default;
  Button(const Button&) = default;

  PersistentEvent& OnClick() { return onClick_; }
  const PersistentEvent& OnClick() const { return onClick_; }

  // Raises onClick when active and interactable, as a click does.
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  PersistentEvent onClick_;
};

}  // namespace Engine
