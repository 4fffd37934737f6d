/*
 * Finds a sprite by name, either directly or in a named atlas, and puts it on the image of the
 * same object.
 */
#include "ui/helpers/image_sprite_reassign.h"

#include <memory>

#include "engine/object/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_lookup.h"
#include "ui/helpers/atlas.h"

namespace TavUI {

void ImageSpriteReassign::ReAssign() {
  Engine::Image* image = GetSceneObject().GetComponent<Engine::Image>();
  if (image == nullptr) return;
  std::shared_ptr<Engine::Sprite> sprite;
  if (atlasPath.empty()) {
    sprite = Engine::FindSprite(spriteName);
  } else if (const std::shared_ptr<Atlas> atlas = Atlas::Load(atlasPath)) {
    sprite = atlas->GetSprite(spriteName);
  }
  // Also runs with null, so a failed lookup clears the sprite the image had before.
  image->SetSprite(sprite);
  if (autoResize && sprite != nullptr) image->SetNativeSize();
}

}  // namespace TavUI
