#pragma once
// Registers the UI toolkit's components for templates and scene files: Canvas, CanvasScaler,
// GraphicRaycaster, Image, RawImage, Mask, RectMask2D, CanvasGroup. An explicit call (see
// engine/object/component_registry.h for why); the game calls it once at start, tests that read
// templates with UI in them call it first. Calling it again is harmless.

namespace Engine {

void RegisterUiComponents();

}  // namespace Engine
