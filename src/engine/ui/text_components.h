#pragma once
// Registration of the UI text classes with the component registry (Text and the text mesh
// effects) and of the font loader with Resources, so templates can name them.

namespace Engine {

// Idempotent; the app calls it once at start-up with the other registration functions.
void RegisterUiTextComponents();

}  // namespace Engine
