#pragma once
// ComponentAutoBindTool: the ordered list of components a screen template binds, kept on the
// template's root. Screen code fetches them by index in the order of its fields:
//
//   auto* bind = root.GetComponent<ComponentAutoBindTool>();
//   Engine::Button* start = bind->GetBindComponent<Engine::Button>(1);
//
// The list is authored with the template and never changes at run time. A wrong index or type is
// logged and answers null, so a template out of step with its code shows up as one line instead
// of a crash.

#include <vector>

#include "engine/log.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"

namespace TavUI {

class ComponentAutoBindTool final : public Engine::Behaviour {
  ENGINE_COMPONENT(ComponentAutoBindTool)

 public:
  static void Describe(Engine::ComponentDescriptor<ComponentAutoBindTool>& d) {
    d.Field("m_BindComs", &ComponentAutoBindTool::m_BindComs);
  }

  std::vector<Engine::Handle<Engine::Component>> m_BindComs;

  template <typename T>
  T* GetBindComponent(int index) const {
    if (index < 0 || index >= static_cast<int>(m_BindComs.size())) {
      Engine::Log::Error("索引无效");
      return nullptr;
    }
    T* found = dynamic_cast<T*>(m_BindComs[static_cast<std::size_t>(index)].Get());
    if (found == nullptr) Engine::Log::Error("类型无效");
    return found;
  }
};

}  // namespace TavUI
