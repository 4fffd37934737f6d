/*
 * Maps a sprite over the bounding box of a mesh and either multiplies its colours into the
 * vertices or hands over its coordinates in uv1. ModifyMesh goes over the vertices twice, first
 * for the bounds and then to write each vertex back. Sample and Repeat serve the vertex colour
 * mode only. The setters ignore an unchanged value and otherwise call RefreshGraphic, since the
 * result depends on these settings.
 */
#include "engine/ui/overlay_texture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/sprite_lookup.h"

namespace Engine {

namespace {

// Wraps into 0..1, keeping a far edge at 1 rather than jumping back to 0 (a whole picture
// stretched over the mesh must end on its own right edge, not its left).
float Repeat(float value) {
  const float wrapped = value - std::floor(value);
  // 2.25 becomes 0.25 and -0.25 becomes 0.75; 1 and 2 both become 1, while 0 stays 0.
  return wrapped == 0.0f && value > 0.0f ? 1.0f : wrapped;
}

// The texture's colour at uv (0..1 over the whole texture), filtered as the texture says and
// clamped to its edges, as the GPU would sample it.
Color Sample(const Texture2D& texture, Vector2 uv) {
  const int width = texture.Width();
  const int height = texture.Height();
  if (texture.filter == TextureFilter::Point) {
    // A uv of exactly 1 on a width of 4 gives column 4, which the clamp brings back to 3.
    const int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(width))), 0, width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(height))), 0, height - 1);
    return texture.GetPixel(x, y).ToColor();
  }
  // Texel centres lie half a texel in, hence the 0.5: on a width of 4, uv 0.5 gives 1.5, an even
  // blend of columns 1 and 2.
  const float x = std::clamp(uv.x * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
  const float y = std::clamp(uv.y * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  // On the last column there is no right neighbour, so the column is blended with itself.
  const int x1 = std::min(x0 + 1, width - 1);
  const int y1 = std::min(y0 + 1, height - 1);
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  const auto mix = [](Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  };
  const Color bottom = mix(texture.GetPixel(x0, y0).ToColor(), texture.GetPixel(x1, y0).ToColor(), fx);
  const Color top = mix(texture.GetPixel(x0, y1).ToColor(), texture.GetPixel(x1, y1).ToColor(), fx);
  return mix(bottom, top, fy);
}

}  // namespace

void OverlayTexture::Describe(ComponentDescriptor<OverlayTexture>& d) {
  d.Property("sprite", &OverlayTexture::SetSpriteName)
      .Field("mode", &OverlayTexture::mode_,
             {{"VertexColor", OverlayMode::VertexColor}, {"SecondUv", OverlayMode::SecondUv}})
      .Property("tiling", &OverlayTexture::SetTiling)
      .Property("offset", &OverlayTexture::SetOffset);
}

void OverlayTexture::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
  // Compares the pointers, not the pictures.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  RefreshGraphic();
}

void OverlayTexture::SetTexture(std::shared_ptr<Texture2D> texture) {
  // A null texture removes the overlay.
  SetSprite(texture != nullptr ? Engine::Sprite::FromTexture(std::move(texture)) : nullptr);
}

void OverlayTexture::SetSpriteName(std::string name) {
  SetSprite(FindSprite(name));
}

void OverlayTexture::SetMode(OverlayMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  RefreshGraphic();
}

void OverlayTexture::SetTiling(Vector2 tiling) {
  if (tiling == tiling_) return;
  tiling_ = tiling;
  RefreshGraphic();
}

void OverlayTexture::SetOffset(Vector2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  RefreshGraphic();
}

void OverlayTexture::ModifyMesh(VertexHelper& mesh) {
  const int count = mesh.CurrentVertCount();
  // An empty mesh has no bounds to stretch the picture over, so it leaves here too.
  if (sprite_ == nullptr || sprite_->GetTexture() == nullptr || count == 0) return;
  Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  UIVertex vertex;
  // The bounds need a pass of their own: no vertex can be placed in the picture before the extreme
  // positions are known.
  for (int i = 0; i < count; ++i) {
    mesh.PopulateUIVertex(vertex, i);
    low = glm::min(low, Vector2(vertex.position));
    high = glm::max(high, Vector2(vertex.position));
  }
  // Keeps the division below defined for a mesh with no width or height.
  const Vector2 size = glm::max(high - low, Vector2{1e-6f, 1e-6f});
  // The sprite may cover only part of its texture, so positions are mapped into this rect and not
  // into 0..1.
  const Vector4 rect = sprite_->OuterUV();  // xMin, yMin, xMax, yMax
  const Vector2 rectMin{rect.x, rect.y};
  const Vector2 rectSize{rect.z - rect.x, rect.w - rect.y};
  const Texture2D& texture = *sprite_->GetTexture();
  for (int i = 0; i < count; ++i) {
    mesh.PopulateUIVertex(vertex, i);
    // With bounds from 100 to 300, tiling 2 and offset 0.25, a vertex at 150 lies at 0.25 * 2 +
    // 0.25 = 0.75 repeats.
    const Vector2 repeats = (Vector2(vertex.position) - low) / size * tiling_ + offset_;
    if (mode_ == OverlayMode::SecondUv) {
      // Left unwrapped, because the coordinates are interpolated between vertices: edges at 0 and
      // 2 repeats must stay 2 apart to show two pictures.
      vertex.uv1 = rectMin + repeats * rectSize;
    } else {
      // Wrapped before the rect is applied, so tiling stays within the sprite: 1.25 repeats in a
      // rect from 0.5 to 1 samples at 0.625.
      const Color sample =
          Sample(texture, rectMin + Vector2{Repeat(repeats.x), Repeat(repeats.y)} * rectSize);
      Color tinted = vertex.color.ToColor();
      // Alpha is multiplied as well, so clear parts of the picture make the glyph clear there.
      tinted = Color{tinted.r * sample.r, tinted.g * sample.g, tinted.b * sample.b, tinted.a * sample.a};
      vertex.color = Color32::FromColor(tinted);
    }
    mesh.SetUIVertex(vertex, i);
  }
}

}  // namespace Engine
