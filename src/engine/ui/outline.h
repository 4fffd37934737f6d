#pragma once
// Outline: a Shadow drawn four times, shifted by effectDistance towards each diagonal, so the
// glyphs get a rim all round. Five times the vertex count (four copies and the original).
// Fields as Shadow's; a distance of (1, 1) gives a one-unit rim.

#include "engine/ui/shadow.h"

namespace Engine {

class Outline : public Shadow {
  ENGINE_COMPONENT(Outline)

 public:
  static void Describe(ComponentDescriptor<Outline>& d) { d.Inherit<Shadow>(); }

  Outline() = default;
  Outline(const Outline&) = default;

  void ModifyMesh(VertexHelper& mesh) override;
};

}  // namespace Engine
