#pragma once
// UITemplateDialog: the starting point new dialog code is copied from. Its binding step has the
// shape every generated dialog follows: fetch the template's bind list, then take the bound
// components by index in field order (this one has no fields, so it takes none).

#include "engine/object/scene_object.h"
#include "ui/binding/component_auto_bind_tool.h"

namespace TavUI {

class UITemplateDialog {
 public:
  // The bind list found on root; null when the template has none.
  ComponentAutoBindTool* GetBindComponents(Engine::SceneObject& root) {
    return root.GetComponent<ComponentAutoBindTool>();
  }
};

}  // namespace TavUI
