#pragma once
// RawImage: a graphic that shows a whole texture (or the part uvRect names, in texture
// coordinates; a uvRect beyond 0..1 repeats a texture that wraps). For pictures that are not in
// an atlas: downloaded images, generated codes, render results.

#include <memory>

#include "engine/ui/graphic.h"

namespace Engine {

class RawImage : public Graphic {
  ENGINE_COMPONENT(RawImage)

 public:
  // Fields: those of Graphic and "uvRect".
  static void Describe(ComponentDescriptor<RawImage>& d);

  RawImage() = default;
  RawImage(const RawImage& other) = default;

  const std::shared_ptr<Texture2D>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture);
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uvRect);
  // The rect sized to the texture's pixels times uvRect's size.
  void SetNativeSize() override;

 protected:
  void OnPopulateMesh(VertexHelper& vertices) override;
  Texture2D* OwnTexture() const override { return texture_.get(); }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
