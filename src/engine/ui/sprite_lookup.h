#pragma once
// The hook through which templates name sprites: "atlas/sprite" (or a bare sprite name) resolves
// through the lookup the atlas system installs. Without one, or for a name it does not know, the
// lookup logs and gives null, and the image draws as a plain coloured rect.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/ui/sprite.h"

namespace Engine {

using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

// Replaces the lookup (an empty function removes it).
void SetSpriteLookup(SpriteLookup lookup);
// Null and an error line when there is no lookup or it does not know the name; an empty name is
// "no sprite" and gives null quietly.
std::shared_ptr<Sprite> FindSprite(std::string_view name);

}  // namespace Engine
