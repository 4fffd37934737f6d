#pragma once
// ImageSpriteReassign: gives its image a sprite by name when created, so a template can name a
// sprite that differs by language (the zh atlas) or arrives as a downloaded copy. Without an
// atlas path, spriteName is looked up as templates look sprites up ("atlas/sprite", or a bare
// name in the default atlas); with one, the atlas at atlasPath is asked (a missing atlas gives no
// sprite). Both go through the game's loaders.

#include <string>

#include "engine/object/component_registry.h"

namespace TavUI {

class ImageSpriteReassign final : public Engine::Behaviour {
  ENGINE_COMPONENT(ImageSpriteReassign)

 public:
  static void Describe(Engine::ComponentDescriptor<ImageSpriteReassign>& d) {
    d.Field("atlasPath", &ImageSpriteReassign::atlasPath)
        .Field("spriteName", &ImageSpriteReassign::spriteName)
        .Field("autoResize", &ImageSpriteReassign::autoResize);
  }

  std::string atlasPath;
  std::string spriteName;
  // Take the sprite's native size.
  bool autoResize = false;

  void ReAssign();

 protected:
  void Awake() override { ReAssign(); }
};

}  // namespace TavUI
