#pragma once
// Image: a graphic that shows a sprite (or, without one, a plain rect of its colour).
//   Simple  the sprite stretched over the rect (with preserveAspect: fitted inside it, placed by
//           the rect's pivot).
//   Sliced  nine-slice: the sprite's border keeps its size (see image_geometry.h); a sprite
//           without a border draws Simple.
//   Tiled   the sprite's inner part repeats at its own size; borders as Sliced.
//   Filled  a part of the sprite by fillMethod, fillOrigin, fillAmount and fillClockwise (bars,
//           radial timers).
// Sizes in canvas units follow the sprite's pixels: one sprite pixel is
// canvas.referencePixelsPerUnit / (sprite.pixelsPerUnit * pixelsPerUnitMultiplier) units.

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/sprite.h"

namespace Engine {

class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  // Fields: those of Graphic, and "sprite" (a name for the sprite lookup, "atlas/sprite"),
  // "type", "preserveAspect", "fillCenter", "fillMethod", "fillOrigin", "fillAmount",
  // "fillClockwise", "pixelsPerUnitMultiplier", "alphaHitTestMinimumThreshold".
  static void Describe(ComponentDescriptor<Image>& d);

  Image() = default;
  Image(const Image& other) = default;

  // --- Sprite ---
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Through the sprite lookup (sprite_lookup.h); an unknown name is logged and clears the sprite.
  void SetSpriteName(const std::string& name);
  // A sprite shown instead of sprite, for a while (a pressed state); null goes back.
  void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
  // The sprite drawn: the override when set, else sprite.
  Sprite* ActiveSprite() const;

  // --- How it is drawn ---
  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill);
  FillMethod GetFillMethod() const { return fillMethod_; }
  // Resets fillOrigin to 0 when the method changes (origins differ between methods).
  void SetFillMethod(FillMethod method);
  int FillOrigin() const { return fillOrigin_; }
  // 0..1 for horizontal and vertical fills, 0..3 for the radial ones; others are logged and 0 used.
  void SetFillOrigin(int origin);
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float multiplier);  // at least 0.01
  // Canvas units per sprite pixel, inverted: sprite.pixelsPerUnit / canvas.referencePixelsPerUnit.
  float PixelsPerUnit() const;

  // --- Hit testing ---
  // Hits need at least this sprite alpha (0..1) at the point; 0 (default) takes the whole rect.
  float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = Mathf::Clamp01(threshold); }
  bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const override;

  // The sprite's size in canvas units; the rect's anchors are drawn together so sizeDelta is it.
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override;
  Texture2D* OwnTexture() const override;

 private:
  // The rect drawn: the pixel adjusted rect, fitted to the sprite when preserveAspect.
  Rect DrawingRect(bool shouldPreserveAspect) const;

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  ImageType type_ = ImageType::Simple;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  float pixelsPerUnitMultiplier_ = 1.0f;
  float alphaHitThreshold_ = 0.0f;
};

}  // namespace Engine
