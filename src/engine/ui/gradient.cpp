/*
 * Recolours a finished mesh by multiplying each vertex colour with a blend of the two end colours.
 * The setters only store a changed value and call RefreshGraphic; the work happens in ModifyMesh.
 * That makes two passes over each group of vertices, one to find its extent and one to tint by
 * position within it.
 */
#include "engine/ui/gradient.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

std::uint8_t MultiplyChannel(std::uint8_t channel, float factor) {
  // Adding 0.5 rounds to nearest: 255 * 0.5 becomes 128. The clamp comes before the cast because
  // converting a float outside 0 to 255 to a byte is undefined.
  return static_cast<std::uint8_t>(std::clamp(static_cast<float>(channel) * factor + 0.5f, 0.0f, 255.0f));
}

}  // namespace

void Gradient::Describe(ComponentDescriptor<Gradient>& d) {
  d.Property("startColor", &Gradient::SetStartColor)
      .Property("endColor", &Gradient::SetEndColor)
      // Read into the member: enum names need a field, and OnEnable rebuilds after reading anyway.
      .Field("direction", &Gradient::direction_,
             {{"Vertical", GradientDirection::Vertical}, {"Horizontal", GradientDirection::Horizontal}})
      .Property("perCharacter", &Gradient::SetPerCharacter);
}

void Gradient::SetStartColor(Color color) {
  // Setting the same value again asks for no refresh; the other setters follow the same rule.
  if (color == startColor_) return;
  startColor_ = color;
  RefreshGraphic();
}

void Gradient::SetEndColor(Color color) {
  if (color == endColor_) return;
  endColor_ = color;
  RefreshGraphic();
}

void Gradient::SetDirection(GradientDirection direction) {
  if (direction == direction_) return;
  direction_ = direction;
  RefreshGraphic();
}

void Gradient::SetPerCharacter(bool perCharacter) {
  if (perCharacter == perCharacter_) return;
  perCharacter_ = perCharacter;
  RefreshGraphic();
}

void Gradient::ModifyMesh(VertexHelper& mesh) {
  const int count = mesh.CurrentVertCount();
  if (count == 0) return;
  // Quads are groups of four vertices; anything else is tinted as one piece.
  const int group = perCharacter_ && count % 4 == 0 ? 4 : count;
  const bool vertical = direction_ == GradientDirection::Vertical;
  UIVertex vertex;
  // The group size divides count in both cases, so the last group ends exactly at count: 12
  // vertices make three groups of four, 10 make one of ten.
  for (int first = 0; first < count; first += group) {
    float low = std::numeric_limits<float>::max();
    // lowest() is needed because min() of a float is the smallest positive value, which would be
    // wrong for negative coordinates.
    float high = std::numeric_limits<float>::lowest();
    for (int i = first; i < first + group; ++i) {
      mesh.PopulateUIVertex(vertex, i);
      const float along = vertical ? vertex.position.y : vertex.position.x;
      low = std::min(low, along);
      high = std::max(high, along);
    }
    const float span = high - low;
    for (int i = first; i < first + group; ++i) {
      mesh.PopulateUIVertex(vertex, i);
      const float along = vertical ? vertex.position.y : vertex.position.x;
      // t runs from the start edge (top or left) to the end edge.
      float t = span > 0.0f ? (along - low) / span : 0.0f;
      // y points up, so the top edge has the largest value and must map to 0. With y from 10 to
      // 30, the vertex at 30 gets the start colour. A group with no height ends up at 1, the end
      // colour; one with no width stays at the start colour.
      if (vertical) t = 1.0f - t;
      const Color tint{startColor_.r + (endColor_.r - startColor_.r) * t,
                       startColor_.g + (endColor_.g - startColor_.g) * t,
                       startColor_.b + (endColor_.b - startColor_.b) * t,
                       startColor_.a + (endColor_.a - startColor_.a) * t};
      vertex.color.r = MultiplyChannel(vertex.color.r, tint.r);
      vertex.color.g = MultiplyChannel(vertex.color.g, tint.g);
      vertex.color.b = MultiplyChannel(vertex.color.b, tint.b);
      vertex.color.a = MultiplyChannel(vertex.color.a, tint.a);
      // vertex is a copy, so the tint takes effect only when written back.
      mesh.SetUIVertex(vertex, i);
    }
  }
}

}  // namespace Engine
