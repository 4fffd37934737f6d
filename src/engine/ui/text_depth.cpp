/*
 * Gives a mesh an extruded look by rebuilding it as a stack of tinted copies under the original.
 * Setters that change a value ask the graphic to refresh, and ModifyMesh reads the fields when the
 * mesh is next built.
 */
#include "engine/ui/text_depth.h"

#include <algorithm>

#include "engine/ui/shadow.h"

namespace Engine {

void TextDepth::Describe(ComponentDescriptor<TextDepth>& d) {
  d.Property("depthColor", &TextDepth::SetDepthColor)
      .Property("farColor", &TextDepth::SetFarColor)
      .Property("depthOffset", &TextDepth::SetDepthOffset)
      .Property("layers", &TextDepth::SetLayers)
      .Property("useGraphicAlpha", &TextDepth::SetUseGraphicAlpha);
}

void TextDepth::SetDepthColor(Color color) {
  if (color == depthColor_) return;
  depthColor_ = color;
  RefreshGraphic();
}

void TextDepth::SetFarColor(Color color) {
  if (color == farColor_) return;
  farColor_ = color;
  RefreshGraphic();
}

void TextDepth::SetDepthOffset(Vector2 offset) {
  offset.x = std::clamp(offset.x, -Shadow::kMaxEffectDistance, Shadow::kMaxEffectDistance);
  offset.y = std::clamp(offset.y, -Shadow::kMaxEffectDistance, Shadow::kMaxEffectDistance);
  if (offset == depthOffset_) return;
  depthOffset_ = offset;
  RefreshGraphic();
}

void TextDepth::SetLayers(int layers) {
  // Clamped before the comparison, so asking for 50 when 32 is already set causes no refresh.
  layers = std::clamp(layers, 0, kMaxLayers);
  if (layers == layers_) return;
  layers_ = layers;
  RefreshGraphic();
}

void TextDepth::SetUseGraphicAlpha(bool use) {
  if (use == useGraphicAlpha_) return;
  useGraphicAlpha_ = use;
  RefreshGraphic();
}

void TextDepth::ModifyMesh(VertexHelper& mesh) {
  if (layers_ == 0) return;
  // Taken before Clear, because the copies and the original are all appended from it.
  const MeshSnapshot original = Snapshot(mesh);
  mesh.Clear();
  // With 4 layers t runs 1, 2/3, 1/3, 0; a single layer gets 0, which also avoids dividing by
  // zero.
  for (int layer = layers_; layer >= 1; --layer) {
    // 0 for the nearest layer, 1 for the deepest.
    const float t = layers_ == 1 ? 0.0f : static_cast<float>(layer - 1) / static_cast<float>(layers_ - 1);
    const Color color{
        depthColor_.r + (farColor_.r - depthColor_.r) * t, depthColor_.g + (farColor_.g - depthColor_.g) * t,
        depthColor_.b + (farColor_.b - depthColor_.b) * t, depthColor_.a + (farColor_.a - depthColor_.a) * t};
    AppendCopy(mesh, original, depthOffset_ * static_cast<float>(layer), color, useGraphicAlpha_);
  }
  // Appended last, so the original draws over its copies.
  AppendOriginal(mesh, original);
}

}  // namespace Engine
