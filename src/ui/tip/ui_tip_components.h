#pragma once
// Makes the toast, the waiting indicator, the tip stack and the back controls usable from
// templates and scenes, and names the sorting layers the UI sits on.

#include "engine/object/component_registry.h"

namespace TavUI {

// The tip stack's canvas, the waiting indicator and the black cover draw on this layer, above
// every page and dialog of the menu stack (which stays on "Default").
inline constexpr const char* kTipSortingLayer = "Tip";

void RegisterUiTipComponents(Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Global());

// Sets the game's sorting layers, in draw order: "Default", then kTipSortingLayer.
void SetUiSortingLayers();

}  // namespace TavUI
