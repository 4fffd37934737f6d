#pragma once
// Bevel: an embossed look from two copies of the mesh behind it, a light one shifted up-left
// and a dark one shifted down-right, as if lit from the top left. Three times the vertex count
// (highlight, shadow, original).
//
// Fields: "highlightColor" (default white at half alpha), "shadowColor" (default black at half
// alpha), "bevelDistance" (canvas units, default (1, 1); each axis 0..600), "useGraphicAlpha"
// (default true).

#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"

namespace Engine {

class Bevel : public TextMeshEffect {
  ENGINE_COMPONENT(Bevel)

 public:
  static void Describe(ComponentDescriptor<Bevel>& d);

  Bevel() = default;
  Bevel(const Bevel&) = default;

  Color HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(Color color);
  Color ShadowColor() const { return shadowColor_; }
  void SetShadowColor(Color color);
  Vector2 BevelDistance() const { return bevelDistance_; }
  void SetBevelDistance(Vector2 distance);
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  Color highlightColor_{1.0f, 1.0f, 1.0f, 0.5f};
  Color shadowColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 bevelDistance_{1.0f, 1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace Engine
