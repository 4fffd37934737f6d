/*
 * Splits a sprite name at its last slash into atlas and sprite, loads the atlas and answers the
 * sprite or null.
 */
#include "engine/ui/sprite_atlas_lookup.h"

#include "engine/ui/sprite_atlas.h"
#include "engine/ui/sprite_lookup.h"

namespace Engine {

std::shared_ptr<Sprite> FindAtlasSprite(std::string_view name, std::string_view defaultAtlas) {
  const std::size_t slash = name.rfind('/');
  const std::string_view atlasName = slash == std::string_view::npos ? defaultAtlas : name.substr(0, slash);
  const std::string_view spriteName = slash == std::string_view::npos ? name : name.substr(slash + 1);
  // "Test/" and "/icon" stop here, before Load could log an error about an empty atlas name.
  if (atlasName.empty() || spriteName.empty()) return nullptr;
  const std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(atlasName);
  // Asked quietly: FindSprite reports the unknown name once, as the template wrote it.
  if (atlas == nullptr || !atlas->HasSprite(spriteName)) return nullptr;
  return atlas->GetSprite(spriteName);
}

void InstallAtlasSpriteLookup(std::string defaultAtlas) {
  // The lambda owns its copy of the atlas name, because FindAtlasSprite only takes views.
  SetSpriteLookup([defaultAtlas = std::move(defaultAtlas)](std::string_view name) {
    return FindAtlasSprite(name, defaultAtlas);
  });
}

}  // namespace Engine
