#pragma once
// FocusRoot marks the root of a group of focusable items (a page, a dialog). The group whose root
// has the highest PriorityLevel owns the focus; roots sharing a non-zero RootLayer are searched
// together, as one navigation layer.

#include <vector>

#include "engine/object/component_registry.h"

namespace TavPlugin::Focus {

enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

class FocusItem;

class FocusRoot final : public Engine::Behaviour {
  ENGINE_COMPONENT(FocusRoot)

 public:
  static void Describe(Engine::ComponentDescriptor<FocusRoot>& d) {
    d.Field("PriorityLevel", &FocusRoot::PriorityLevel).Field("RootLayer", &FocusRoot::RootLayer);
  }

  int PriorityLevel = 0;
  // 0: the root is a layer of its own.
  int RootLayer = 0;
};

using FocusItemList = std::vector<Engine::Handle<FocusItem>>;

// The registered items of one root; the manager keeps at most one per root.
struct FocusContainer {
  Engine::Handle<FocusRoot> Root;
  FocusItemList Items;
};

}  // namespace TavPlugin::Focus
