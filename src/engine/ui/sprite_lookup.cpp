/*
 * Keeps one process-wide lookup function and runs each non-empty sprite name through it, logging
 * names that give nothing.
 */
#include "engine/ui/sprite_lookup.h"

#include "engine/log.h"

namespace Engine {
namespace {

// Built on first use, so installing a lookup does not depend on the order of static
// initialisation.
SpriteLookup& Lookup() {
  static SpriteLookup lookup;
  return lookup;
}

}  // namespace

void SetSpriteLookup(SpriteLookup lookup) {
  Lookup() = std::move(lookup);
}

std::shared_ptr<Sprite> FindSprite(std::string_view name) {
  if (name.empty()) return nullptr;
  if (!Lookup()) {
    Log::Error("[UI] Sprite '{}': no sprite lookup is installed", name);
    return nullptr;
  }
  std::shared_ptr<Sprite> sprite = Lookup()(name);
  if (sprite == nullptr) Log::Error("[UI] Sprite '{}' not found", name);
  return sprite;
}

}  // namespace Engine
