#pragma once
// Material: how a mesh's surface is drawn. Shared between renderers through shared_ptr; a change
// shows on every renderer using it.
//
// The colour drawn is vertex colour (when useVertexColors) * color * texture sample (when a
// texture is set), then lit by the scene's lights unless the material is unlit.

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"

namespace Engine {

// Unity's queue numbers: opaque geometry draws first, front to back; from kTransparentQueue on,
// back to front with blending.
inline constexpr int kGeometryQueue = 2000;
inline constexpr int kAlphaTestQueue = 2450;
inline constexpr int kTransparentQueue = 3000;
inline constexpr int kOverlayQueue = 4000;
// Queues at or above this number are drawn as transparent.
inline constexpr int kFirstTransparentQueue = 2501;

enum class BlendMode {
  Opaque,       // no blending, depth written
  Transparent,  // alpha blending, depth tested but not written
  Additive,     // added onto what is behind, depth not written
};

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName) : name(std::move(materialName)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;
  Color color = Color::white;
  bool useVertexColors = true;
  // Unlit surfaces ignore lights: sprites, masks, UI in the scene.
  bool lit = true;
  std::shared_ptr<Texture2D> mainTexture;
  Vector2 textureOffset{0.0f, 0.0f};
  Vector2 textureScale{1.0f, 1.0f};
  BlendMode blendMode = BlendMode::Opaque;
  // Draws both faces of each triangle (no back-face culling).
  bool doubleSided = false;
  // Draw order between materials; see the queue numbers above. SetTransparent keeps it in step.
  int renderQueue = kGeometryQueue;
  // Opaque pixels with an alpha below this are discarded (0: never); for cut-out sprites.
  float alphaCutoff = 0.0f;

  bool IsTransparent() const {
    return renderQueue >= kFirstTransparentQueue || blendMode != BlendMode::Opaque;
  }
  // Switches between opaque (queue 2000) and alpha-blended (queue 3000).
  void SetTransparent(bool transparent) {
    blendMode = transparent ? BlendMode::Transparent : BlendMode::Opaque;
    renderQueue = transparent ? kTransparentQueue : kGeometryQueue;
  }
};

}  // namespace Engine
