#pragma once
// CircleImage: an image drawn as a disc (fill) or a ring of thickness, inscribed in its rect
// (radius: the rect's width times its pivot's x), with segements segments a full turn. A
// fillPercent below 1 draws whole segments from angle 0 counter-clockwise and leaves the gap open.
// Pointer hits count only on the drawn shape when the image has a sprite (the whole rect without
// one). thickness is kept within 0..half the width, from the next frame on.

#include <vector>

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/image.h"

namespace TavUI {

class CircleImage final : public Engine::Image, public Engine::ICanvasRaycastFilter {
  ENGINE_COMPONENT(CircleImage)

 public:
  static void Describe(Engine::ComponentDescriptor<CircleImage>& d) {
    d.Inherit<Engine::Image>()
        .Field("fillPercent", &CircleImage::fillPercent)
        .Field("fill", &CircleImage::fill)
        .Field("thickness", &CircleImage::thickness)
        .Field("segements", &CircleImage::segements);
  }

  float fillPercent = 1.0f;
  bool fill = true;
  float thickness = 5.0f;
  int segements = 20;

  // The outlines the hit test uses, in the rect's local units (pivot at the origin), from the last
  // mesh build. A full disc: the rim; a full ring: the hole's rim and the outer rim; a part disc:
  // the centre and its arc; a part ring: the outer arc and the inner arc back.
  std::vector<Engine::Vector2> innerVertices;
  std::vector<Engine::Vector2> outterVertices;

  bool IsRaycastLocationValid(Engine::Vector2 screenPoint, const Engine::Camera* eventCamera) const override;
  // The hit rule on a point in local units, for the screen test above.
  bool ContainsLocalPoint(Engine::Vector2 local) const;

 protected:
  void Update() override;
  void OnPopulateMesh(Engine::VertexHelper& vertices) override;
};

}  // namespace TavUI
