#pragma once
// OverlayTexture: lays a picture over the graphic's glyphs (a gold or wood pattern over a
// title), stretched over the mesh's bounds, tiled `tiling` times and shifted by `offset` (in
// repeats of the picture).
//
// Two ways to get it on screen, by mode:
// - VertexColor (default): the picture is sampled here, at every vertex, and multiplied into
//   the vertex colour. Works with any renderer, but a glyph only shows the colours at its four
//   corners blended, so it suits smooth pictures (gradients, soft patterns) best.
// - SecondUv: every vertex gets the picture's texture coordinates in uv1 and the colours stay.
//   The renderer must then sample OverlayTexture::Sprite()'s texture at uv1 and multiply it in;
//   the UI renderer that draws uv0 only shows no overlay in this mode. With tiling above 1 the
//   coordinates run past the sprite's rect and need a repeating texture.
//
// Fields: "sprite" (a sprite name for the sprite lookup; SetTexture takes a texture in code),
// "mode" (VertexColor, SecondUv), "tiling" (default (1, 1)), "offset" (default (0, 0)).

#include <memory>
#include <string>

#include "engine/object/component_registry.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_mesh_effect.h"

namespace Engine {

enum class OverlayMode { VertexColor = 0, SecondUv = 1 };

class OverlayTexture : public TextMeshEffect {
  ENGINE_COMPONENT(OverlayTexture)

 public:
  static void Describe(ComponentDescriptor<OverlayTexture>& d);

  OverlayTexture() = default;
  OverlayTexture(const OverlayTexture&) = default;

  // Null: no overlay, the mesh stays as it is.
  const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
  // The whole texture as the overlay.
  void SetTexture(std::shared_ptr<Texture2D> texture);
  // Looks the sprite up by name (engine/ui/sprite_lookup.h).
  void SetSpriteName(std::string name);

  OverlayMode Mode() const { return mode_; }
  void SetMode(OverlayMode mode);
  Vector2 Tiling() const { return tiling_; }
  void SetTiling(Vector2 tiling);
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  void ModifyMesh(VertexHelper& mesh) override;

 private:
  std::shared_ptr<Engine::Sprite> sprite_;
  OverlayMode mode_ = OverlayMode::VertexColor;
  Vector2 tiling_{1.0f, 1.0f};
  Vector2 offset_{0.0f, 0.0f};
};

}  // namespace Engine
