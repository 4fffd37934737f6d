/*
 * Turns a pixel rect on a texture into a sprite whose numbers the drawing code can use without
 * checking them again. The constructor corrects its input in order: pixelsPerUnit, then the rect,
 * then the border, which is measured against the rect as already clipped. OuterUV and InnerUV
 * divide the stored pixels by the texture's size when asked, so nothing is cached.
 */
#include "engine/ui/sprite.h"

#include <algorithm>

#include "engine/log.h"

namespace Engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border) {
  if (pixelsPerUnit_ <= 0.0f) {
    Log::Error("[UI] Sprite: pixelsPerUnit {} is not positive; 100 is used", pixelsPerUnit_);
    pixelsPerUnit_ = 100.0f;
  }
  // Without a texture there is no size to clip against, so the rect stays as given.
  if (texture_ != nullptr) {
    // The edges are clamped, not the size: a 64 x 32 rect at 0, 0 on a 16 x 16 texture becomes 16
    // x 16.
    const Rect inside =
        Rect::MinMaxRect(std::clamp(rect_.XMin(), 0.0f, static_cast<float>(texture_->Width())),
                         std::clamp(rect_.YMin(), 0.0f, static_cast<float>(texture_->Height())),
                         std::clamp(rect_.XMax(), 0.0f, static_cast<float>(texture_->Width())),
                         std::clamp(rect_.YMax(), 0.0f, static_cast<float>(texture_->Height())));
    if (!(inside == rect_)) {
      Log::Error("[UI] Sprite: rect ({}, {}, {} x {}) reaches outside its {} x {} texture; clipped", rect_.x,
                 rect_.y, rect_.width, rect_.height, texture_->Width(), texture_->Height());
      rect_ = inside;
    }
  }
  // Negative insets go to 0 before the sums, so one side cannot hide the excess of the other.
  border_ = glm::max(border_, Vector4(0.0f));
  const float horizontal = border_.x + border_.z;
  const float vertical = border_.y + border_.w;
  if (horizontal > rect_.width || vertical > rect_.height) {
    Log::Error("[UI] Sprite: border is wider than its {} x {} rect; shrunk to fit", rect_.width,
               rect_.height);
    // Both sides shrink by one factor and keep their proportion: left 30 and right 10 on a rect 20
    // wide become 15 and 5.
    if (horizontal > rect_.width && horizontal > 0.0f) {
      border_.x *= rect_.width / horizontal;
      border_.z *= rect_.width / horizontal;
    }
    if (vertical > rect_.height && vertical > 0.0f) {
      border_.y *= rect_.height / vertical;
      border_.w *= rect_.height / vertical;
    }
  }
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture, Vector4 border) {
  // The size is read before the texture is moved into the sprite; afterwards the pointer is empty.
  const float width = texture != nullptr ? static_cast<float>(texture->Width()) : 0.0f;
  const float height = texture != nullptr ? static_cast<float>(texture->Height()) : 0.0f;
  auto sprite = std::make_shared<Sprite>(std::move(texture), Rect{0.0f, 0.0f, width, height},
                                         Vector2{0.5f, 0.5f}, 100.0f, border);
  if (sprite->GetTexture() != nullptr) sprite->name = sprite->GetTexture()->name;
  return sprite;
}

Vector4 Sprite::OuterUV() const {
  if (texture_ == nullptr) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float w = static_cast<float>(texture_->Width());
  const float h = static_cast<float>(texture_->Height());
  return {rect_.XMin() / w, rect_.YMin() / h, rect_.XMax() / w, rect_.YMax() / h};
}

// Right and top insets are subtracted from the far edges: a rect 32 wide at x 0 with right inset
// 10 on a 64 wide texture ends at 22 / 64.
Vector4 Sprite::InnerUV() const {
  if (texture_ == nullptr) return {0.0f, 0.0f, 1.0f, 1.0f};
  const float w = static_cast<float>(texture_->Width());
  const float h = static_cast<float>(texture_->Height());
  return {(rect_.XMin() + border_.x) / w, (rect_.YMin() + border_.y) / h, (rect_.XMax() - border_.z) / w,
          (rect_.YMax() - border_.w) / h};
}

}  // namespace Engine
