#pragma once
// Sprite: a rectangle of a texture drawn by images, with the border that slicing keeps unscaled.
// Many sprites share one atlas texture. Sprites are shared through shared_ptr: an image keeps the
// one it shows alive.
//
// All measures are texture pixels: rect's x, y from the texture's bottom-left; border is
// (left, bottom, right, top) inset from the rect's edges; pivot is a fraction of the rect.
// pixelsPerUnit relates the sprite's pixels to canvas units (see Image::SetNativeSize).

#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/mesh/texture_2d.h"

namespace Engine {

class Sprite {
 public:
  // A rect reaching outside the texture is clipped to it and a border wider than the rect is
  // shrunk to fit (both logged); a pixelsPerUnit of 0 or less is logged and made 100.
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = 100.0f, Vector4 border = {0.0f, 0.0f, 0.0f, 0.0f});
  // The whole texture as one sprite.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture2D> texture,
                                             Vector4 border = {0, 0, 0, 0});

  std::string name;

  Texture2D* GetTexture() const { return texture_.get(); }
  const std::shared_ptr<Texture2D>& SharedTexture() const { return texture_; }
  Rect GetRect() const { return rect_; }
  Vector4 Border() const { return border_; }
  bool HasBorder() const { return border_ != Vector4(0.0f); }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }

  // Texture coordinates (0..1) of the rect: (xMin, yMin, xMax, yMax).
  Vector4 OuterUV() const;
  // Texture coordinates of the rect inside the border.
  Vector4 InnerUV() const;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace Engine
