#pragma once
// TabBtn: one tab of a row of toggles under one parent. Turning its toggle on shows activeNode
// and the contents and turns off every other tab of the row that is active in the hierarchy;
// onActiveChange gets each change with customArg, the row's others first.

#include <string>
#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/ui/toggle.h"
#include "engine/ui/two_value_event.h"

namespace TavUI {

class TabBtn final : public Engine::Behaviour {
  ENGINE_COMPONENT(TabBtn)

 public:
  static void Describe(Engine::ComponentDescriptor<TabBtn>& d) {
    d.Field("activeNode", &TabBtn::activeNode)
        .Field("disactiveNode", &TabBtn::disactiveNode)
        .Field("contents", &TabBtn::contents)
        .Field("onActiveChange", &TabBtn::onActiveChange)
        .Field("customArg", &TabBtn::customArg)
        .Field("isActived", &TabBtn::isActived)
        .Method("OnToggleOn", &TabBtn::OnToggleOn)
        .Method("SetActive", &TabBtn::SetActive);
  }

  Engine::Handle<Engine::SceneObject> activeNode;
  Engine::Handle<Engine::SceneObject> disactiveNode;
  std::vector<Engine::Handle<Engine::SceneObject>> contents;
  Engine::TwoValueEvent<bool, std::string> onActiveChange;
  std::string customArg;
  bool isActived = false;

  // Bound to the toggle's value change: an off switch does nothing here.
  void OnToggleOn(bool active);
  // True turns the toggle on; a toggle already on raises no change, so the tab is activated
  // directly then. False does nothing.
  void SetActive(bool active);
  void HandleData(bool active);

  Engine::Toggle* GetToggle() const { return toggle_.Get(); }

 protected:
  void Awake() override;

 private:
  Engine::Handle<Engine::Toggle> toggle_;
};

}  // namespace TavUI
