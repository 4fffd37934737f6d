/*
 * Connects the UI asset code to the engine's registries: a texture loader chosen by file
 * extension, the lookup for atlas sprites, and FlipbookPlayer as a component.
 */
#include "engine/ui/atlas_registration.h"

#include "engine/object/component_registry.h"
#include "engine/resources/resources.h"
#include "engine/ui/flipbook_player.h"
#include "engine/ui/sprite_atlas_lookup.h"
#include "engine/ui/texture_loader.h"

namespace Engine {

void RegisterUiAssetLoaders() {
  Resources::RegisterLoader<TextureAsset>({".png"}, &TextureLoader::LoadFile);
  InstallAtlasSpriteLookup();
}

void RegisterUiAssetComponents() {
  ComponentRegistry::Global().Register<FlipbookPlayer>();
}

}  // namespace Engine
