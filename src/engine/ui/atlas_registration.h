#pragma once
// Registration of the UI asset layer: explicit calls, as for the other libraries (see
// engine/object/component_registry.h for why). The game calls both once at start; tests that load
// textures or atlases, or read templates naming these components, call them first. Calling
// again is harmless.

namespace Engine {

// Resources loads .png files as TextureAsset (texture_loader.h), and the sprite lookup answers
// "atlas/sprite" names from resources/Atlases/ (sprite_atlas_lookup.h, default atlas "UI").
void RegisterUiAssetLoaders();

// Templates may name FlipbookPlayer.
void RegisterUiAssetComponents();

}  // namespace Engine
