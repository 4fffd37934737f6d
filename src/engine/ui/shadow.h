#pragma once
// Shadow: draws a copy of the graphic's mesh behind it, shifted by effectDistance and coloured
// effectColor. Doubles the vertex count.
//
// Fields: "effectColor" (default black at half alpha), "effectDistance" (canvas units, x right
// and y up, default (1, -1): below right; each axis clamped to +-600), "useGraphicAlpha" (default
// true: the copy's alpha is multiplied by the text's own, so it fades with it).

#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"

namespace Engine {

class Shadow : public TextMeshEffect {
  ENGINE_COMPONENT(Shadow)

 public:
  static constexpr float kMaxEffectDistance = 600.0f;

  static void Describe(ComponentDescriptor<Shadow>& d);

  Shadow() = default;
  Shadow(const Shadow&) = default;

  Color EffectColor() const { return effectColor_; }
  void SetEffectColor(Color color);
  Vector2 EffectDistance() const { return effectDistance_; }
  void SetEffectDistance(Vector2 distance);
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance_{1.0f, -1.0f};
  bool useGraphicAlpha_ = true;
};

}  // namespace Engine
