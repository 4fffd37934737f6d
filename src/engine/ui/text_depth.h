#pragma once
// TextDepth: a 3D, extruded look from `layers` copies of the mesh stacked behind it, each one
// step of depthOffset further away, the deepest drawn first. layers + 1 times the vertex count.
//
// Fields: "depthColor" (the nearest layer's colour, default dark grey), "farColor" (the deepest
// layer's; the layers between blend from one to the other; default the same dark grey, darker),
// "depthOffset" (per layer, canvas units, default (0, -1): straight down), "layers" (0..32,
// default 4), "useGraphicAlpha" (default true).

#include "engine/object/component_registry.h"
#include "engine/ui/text_mesh_effect.h"

namespace Engine {

class TextDepth : public TextMeshEffect {
  ENGINE_COMPONENT(TextDepth)

 public:
  static constexpr int kMaxLayers = 32;

  static void Describe(ComponentDescriptor<TextDepth>& d);

  TextDepth() = default;
  TextDepth(const TextDepth&) = default;

  Color DepthColor() const { return depthColor_; }
  void SetDepthColor(Color color);
  Color FarColor() const { return farColor_; }
  void SetFarColor(Color color);
  Vector2 DepthOffset() const { return depthOffset_; }
  void SetDepthOffset(Vector2 offset);
  int Layers() const { return layers_; }
  void SetLayers(int layers);
  bool UseGraphicAlpha() const { return useGraphicAlpha_; }
  void SetUseGraphicAlpha(bool use);

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  Color depthColor_{0.3f, 0.3f, 0.3f, 1.0f};
  Color farColor_{0.15f, 0.15f, 0.15f, 1.0f};
  Vector2 depthOffset_{0.0f, -1.0f};
  int layers_ = 4;
  bool useGraphicAlpha_ = true;
};

}  // namespace Engine
