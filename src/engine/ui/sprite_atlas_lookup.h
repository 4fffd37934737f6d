#pragma once
// The sprite lookup (sprite_lookup.h) answered from atlases, so templates can name sprites:
//
//   "UI/coin"             sprite "coin" of atlas "UI" (resources/Atlases/UI.atlas.json)
//   "Guide/Revert/f_3"    sprite "f_3" of atlas "Guide/Revert": the atlas is all before the last /
//   "coin"                sprite "coin" of the default atlas
//
// An unknown atlas or sprite answers null; FindSprite then logs the name and the image draws as
// a plain rect. RegisterUiAssetLoaders installs it with the default atlas "UI".

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/sprite.h"

namespace Engine {

// Resolves a sprite name as above.
std::shared_ptr<Sprite> FindAtlasSprite(std::string_view name, std::string_view defaultAtlas);
// Makes FindAtlasSprite the sprite lookup.
void InstallAtlasSpriteLookup(std::string defaultAtlas = "UI");

}  // namespace Engine
