/*
 * Makes both anchors equal before setting the size, so OriginSize is not added to a stretch across
 * the parent.
 */
#include "ui/helpers/raw_image_pot.h"

#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"

namespace TavUI {

void RawImagePot::SetOriginSize() {
  Engine::RectTransform* rect = GetSceneObject().GetRectTransform();
  if (rect == nullptr) return;
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(OriginSize);
}

}  // namespace TavUI
