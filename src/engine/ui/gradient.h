#pragma once
// Gradient: tints the graphic's vertex colours from startColor to endColor, top to bottom
// (Vertical) or left to right (Horizontal), across the whole mesh or across each glyph quad on
// its own. Multiplies the colours already there, so rich-text colours and the text's colour
// stay visible under the gradient; white ends leave them as they are. The vertex count stays.
//
// Across the whole mesh the gradient is linear in position, so interpolating it between glyph
// corners is exact: each glyph shows its slice. perCharacter gives every glyph the full run.
//
// Fields: "startColor" (top or left, default white), "endColor" (bottom or right, default
// black), "direction" (Vertical, Horizontal), "perCharacter" (default false).

#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"

namespace Engine {

enum class GradientDirection { Vertical = 0, Horizontal = 1 };

class Gradient : public TextMeshEffect {
  ENGINE_COMPONENT(Gradient)

 public:
  static void Describe(ComponentDescriptor<Gradient>& d);

  Gradient() = default;
  Gradient(const Gradient&) = default;

  Color StartColor() const { return startColor_; }
  void SetStartColor(Color color);
  Color EndColor() const { return endColor_; }
  void SetEndColor(Color color);
  GradientDirection Direction() const { return direction_; }
  void SetDirection(GradientDirection direction);
  bool PerCharacter() const { return perCharacter_; }
  void SetPerCharacter(bool perCharacter);

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  Color startColor_ = Color::white;
  Color endColor_ = Color::black;
  GradientDirection direction_ = GradientDirection::Vertical;
  bool perCharacter_ = false;
};

}  // namespace Engine
