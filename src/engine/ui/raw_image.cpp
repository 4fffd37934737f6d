/*
 * Keeps a texture and the part of it to show, and draws that part as a single simple image over
 * the graphic's rect. Each setter ignores an unchanged value and otherwise marks only what it
 * affects: the material for a texture, the vertices for uvRect.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/image_geometry.h"

namespace Engine {

void RawImage::Describe(ComponentDescriptor<RawImage>& d) {
  d.Inherit<Graphic>().Property("uvRect", &RawImage::SetUvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
  // Compares pointers, not pixels: setting the same texture object again marks nothing dirty.
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetMaterialDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
  if (uvRect == uvRect_) return;
  uvRect_ = uvRect;
  SetVerticesDirty();
}

void RawImage::SetNativeSize() {
  if (texture_ == nullptr) return;
  RectTransform& rect = GetRectTransform();
  // With both anchors at one point the size delta is the full size, no longer an addition to the
  // parent's stretch.
  rect.SetAnchorMax(rect.AnchorMin());
  rect.SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width,
                     static_cast<float>(texture_->Height()) * uvRect_.height});
  SetAllDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vertices) {
  vertices.Clear();
  ImageGeometry::Simple(vertices, GetPixelAdjustedRect(),
                        {uvRect_.XMin(), uvRect_.YMin(), uvRect_.XMax(), uvRect_.YMax()}, VertexColor());
}

}  // namespace Engine
