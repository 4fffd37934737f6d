#pragma once
// Registers the UI widgets for templates and scene files: Selectable, Button, Toggle,
// ToggleGroup, Slider, Scrollbar, ScrollRect, InputField, the layout groups (horizontal,
// vertical, grid), LayoutElement and ContentSizeFitter, with their fields and the methods an
// event may call (a button's onClick binding "Press", a toggle's "SetIsOn" ...). An explicit call
// (see engine/object/component_registry.h for why), next to RegisterUiComponents; calling it again is
// harmless.

namespace Engine {

void RegisterUiWidgetComponents();

}  // namespace Engine
