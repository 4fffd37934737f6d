#pragma once
// RawImagePot: a raw image that can go back to the size its template was drawn at, after a
// picture of another size was put into it.

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/ui/raw_image.h"

namespace TavUI {

class RawImagePot final : public Engine::RawImage {
  ENGINE_COMPONENT(RawImagePot)

 public:
  static void Describe(Engine::ComponentDescriptor<RawImagePot>& d) {
    d.Inherit<Engine::RawImage>().Field("OriginSize", &RawImagePot::OriginSize);
  }

  Engine::Vector2 OriginSize{100.0f, 100.0f};

  // Collapses the anchors onto the lower one and takes OriginSize.
  void SetOriginSize();
};

}  // namespace TavUI
