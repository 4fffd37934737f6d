/*
 * Keeps the settings of a sprite graphic and turns them into a mesh, a texture and a hit test. A
 * setter here that affects the mesh returns early when nothing changes and otherwise marks the
 * graphic dirty; OnPopulateMesh reads the fields afresh and passes rect, border and texture
 * coordinates to ImageGeometry. Drawing, sizing and hit testing take their sprite from
 * ActiveSprite, so an override replaces the normal sprite in each of them. Scale comes from
 * PixelsPerUnit, which sets the sprite's density against the canvas's.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/sprite_lookup.h"

namespace Engine {

void Image::Describe(ComponentDescriptor<Image>& d) {
  // type and fillMethod are bound to the members themselves, so SetFillMethod's reset of
  // fillOrigin_ plays no part here; the properties go through their setters and get the checks and
  // clamping there.
  d.Inherit<Graphic>()
      .Property("sprite", &Image::SetSpriteName)
      .Field("type", &Image::type_,
             {{"Simple", ImageType::Simple},
              {"Sliced", ImageType::Sliced},
              {"Tiled", ImageType::Tiled},
              {"Filled", ImageType::Filled}})
      .Field("fillMethod", &Image::fillMethod_,
             {{"Horizontal", FillMethod::Horizontal},
              {"Vertical", FillMethod::Vertical},
              {"Radial90", FillMethod::Radial90},
              {"Radial180", FillMethod::Radial180},
              {"Radial360", FillMethod::Radial360}})
      .Property("preserveAspect", &Image::SetPreserveAspect)
      .Property("fillCenter", &Image::SetFillCenter)
      .Property("fillOrigin", &Image::SetFillOrigin)
      .Property("fillAmount", &Image::SetFillAmount)
      .Property("fillClockwise", &Image::SetFillClockwise)
      .Property("pixelsPerUnitMultiplier", &Image::SetPixelsPerUnitMultiplier)
      .Property("alphaHitTestMinimumThreshold", &Image::SetAlphaHitTestMinimumThreshold);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  // Worked out before the move below, which replaces sprite_ and empties the parameter.
  const bool textureChanged =
      sprite == nullptr || sprite_ == nullptr || sprite->GetTexture() != sprite_->GetTexture();
  sprite_ = std::move(sprite);
  SetAllDirty();
  if (textureChanged) SetMaterialDirty();
}

void Image::SetSpriteName(const std::string& name) {
  SetSprite(FindSprite(name));
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == overrideSprite_) return;
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

Sprite* Image::ActiveSprite() const {
  // The pointer is borrowed from the shared_ptr, so do not keep it across a sprite change.
  return overrideSprite_ != nullptr ? overrideSprite_.get() : sprite_.get();
}

void Image::SetType(ImageType type) {
  if (type == type_) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  if (preserve == preserveAspect_) return;
  preserveAspect_ = preserve;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
  if (fill == fillCenter_) return;
  fillCenter_ = fill;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  if (method == fillMethod_) return;
  fillMethod_ = method;
  // 0 is in range for every method, whereas a 3 left over from a radial fill is not for a linear
  // one.
  fillOrigin_ = 0;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  // The range depends on the method set at this moment, so set the method first: 3 is kept under
  // Radial360 but logged and replaced by 0 under Horizontal.
  const int maxOrigin = fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical ? 1 : 3;
  if (origin < 0 || origin > maxOrigin) {
    Log::Error("[UI] Image '{}': fill origin {} is not one of 0..{}; 0 is used", Name(), origin, maxOrigin);
    origin = 0;
  }
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN and both infinities become 0, while a finite 7 becomes 1. A stored NaN would also defeat
  // the comparison below, as it never equals itself.
  const float clamped = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  if (clockwise == fillClockwise_) return;
  fillClockwise_ = clockwise;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // OnPopulateMesh divides by this value, so zero and negative multipliers are raised to 0.01.
  const float clamped = std::max(multiplier, 0.01f);
  if (clamped == pixelsPerUnitMultiplier_) return;
  pixelsPerUnitMultiplier_ = clamped;
  SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
  const Sprite* sprite = ActiveSprite();
  const float spritePixelsPerUnit = sprite != nullptr ? sprite->PixelsPerUnit() : 100.0f;
  const Canvas* canvas = GetCanvas();
  const float reference = canvas != nullptr ? canvas->ReferencePixelsPerUnit() : 100.0f;
  // A sprite of 200 on a canvas of 100 gives 2, so 40 sprite pixels take 20 canvas units. With
  // neither sprite nor canvas the ratio is 1.
  return spritePixelsPerUnit / reference;
}

Texture2D* Image::OwnTexture() const {
  const Sprite* sprite = ActiveSprite();
  return sprite != nullptr ? sprite->GetTexture() : nullptr;
}

Rect Image::DrawingRect(bool shouldPreserveAspect) const {
  Rect rect = GetPixelAdjustedRect();
  const Sprite* sprite = ActiveSprite();
  // Both heights are divisors below, so an empty one leaves the rect unfitted.
  if (!shouldPreserveAspect || sprite == nullptr || sprite->GetRect().height <= 0.0f || rect.height <= 0.0f)
    return rect;
  const float spriteRatio = sprite->GetRect().width / sprite->GetRect().height;
  const float rectRatio = rect.width / rect.height;
  const Vector2 pivot = GetRectTransform().Pivot();
  // The side that is too long shrinks and the pivot shares out the spare room. A square sprite in
  // a 200 x 100 rect has ratio 1 against 2, so the width becomes 100 and a pivot.x of 0.5 moves x
  // by 50.
  if (spriteRatio > rectRatio) {
    const float height = rect.width / spriteRatio;
    rect.y += (rect.height - height) * pivot.y;
    rect.height = height;
  } else {
    const float width = rect.height * spriteRatio;
    rect.x += (rect.width - width) * pivot.x;
    rect.width = width;
  }
  return rect;
}

void Image::OnPopulateMesh(VertexHelper& vertices) {
  vertices.Clear();
  const Sprite* sprite = ActiveSprite();
  const Color32 color = VertexColor();
  const Vector4 outer = sprite != nullptr ? sprite->OuterUV() : Vector4(0.0f, 0.0f, 1.0f, 1.0f);
  const Vector4 inner = sprite != nullptr ? sprite->InnerUV() : outer;
  // With equal sprite and canvas densities and a multiplier of 2 this is 0.5, so a 10-pixel border
  // is drawn 5 units wide.
  const float unitsPerPixel = 1.0f / (PixelsPerUnit() * pixelsPerUnitMultiplier_);
  const Vector4 border = sprite != nullptr ? sprite->Border() * unitsPerPixel : Vector4(0.0f);
  const bool hasBorder = sprite != nullptr && sprite->HasBorder();

  switch (type_) {
    case ImageType::Simple:
      ImageGeometry::Simple(vertices, DrawingRect(preserveAspect_), outer, color);
      return;
    case ImageType::Sliced:
      if (!hasBorder) {
        ImageGeometry::Simple(vertices, DrawingRect(preserveAspect_), outer, color);
        return;
      }
      // A bordered sprite takes the whole pixel adjusted rect; preserveAspect_ counts only for
      // Simple, Filled and the borderless case above.
      ImageGeometry::Sliced(vertices, GetPixelAdjustedRect(), border, outer, inner, color, fillCenter_);
      return;
    case ImageType::Tiled: {
      // Without a sprite the tile stays zero, which ImageGeometry::Tiled treats as one unrepeated
      // piece.
      Vector2 tile{0.0f};
      if (sprite != nullptr) {
        const Rect pixels = sprite->GetRect();
        // Only the part inside the borders repeats: 40 x 40 pixels with borders of 10 leave a tile
        // of 20 x 20 pixels, then scaled to canvas units.
        tile = Vector2(pixels.width - sprite->Border().x - sprite->Border().z,
                       pixels.height - sprite->Border().y - sprite->Border().w) *
               unitsPerPixel;
      }
      ImageGeometry::Tiled(vertices, GetPixelAdjustedRect(), border, outer, inner, tile, color, fillCenter_);
      return;
    }
    case ImageType::Filled:
      ImageGeometry::Filled(vertices, DrawingRect(preserveAspect_), outer, color, fillMethod_, fillOrigin_,
                            fillAmount_, fillClockwise_);
      return;
  }
}

void Image::SetNativeSize() {
  const Sprite* sprite = ActiveSprite();
  if (sprite == nullptr) return;
  // pixelsPerUnitMultiplier_ does not enter here; it scales only borders and tiles.
  const Vector2 size = sprite->GetRect().Size() / PixelsPerUnit();
  RectTransform& rect = GetRectTransform();
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta(size);
  SetAllDirty();
}

bool Image::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!Graphic::Raycast(screenPoint, eventCamera)) return false;
  const Sprite* sprite = ActiveSprite();
  // Past the base class's test, the alpha check can only narrow the hit area; with no threshold or
  // no texture to read, the base result stands.
  if (alphaHitThreshold_ <= 0.0f || sprite == nullptr || sprite->GetTexture() == nullptr) return true;
  Vector2 local{0.0f};
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, eventCamera,
                                                                local)) {
    return false;
  }
  // The point read as if the sprite were stretched over the drawn rect: exact for simple and
  // filled images, near enough for sliced ones, whose borders are thin.
  const Rect rect = DrawingRect(preserveAspect_);
  // Guards the division by the rect's size below.
  if (rect.width <= 0.0f || rect.height <= 0.0f) return false;
  const Vector2 fraction = (local - rect.Min()) / rect.Size();
  const Rect pixels = sprite->GetRect();
  // Floor, unlike a bare cast, sends -0.3 to -1, which the bounds check rejects, instead of to
  // column 0. For a sprite starting at pixel 64 and 32 wide, a fraction of 0.5 reads column 80.
  const int x = static_cast<int>(std::floor(pixels.x + fraction.x * pixels.width));
  const int y = static_cast<int>(std::floor(pixels.y + fraction.y * pixels.height));
  const Texture2D& texture = *sprite->GetTexture();
  if (x < 0 || y < 0 || x >= texture.Width() || y >= texture.Height()) return false;
  // Alpha equal to the threshold is a hit: at 0.5, a stored 128 passes and 127 does not.
  return static_cast<float>(texture.GetPixel(x, y).a) / 255.0f >= alphaHitThreshold_;
}

}  // namespace Engine
