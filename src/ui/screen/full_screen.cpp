/*
 * Computes a target rectangle in the game area's space from the live ScreenFit, then carries its
 * centre and size over into the element's own place in the hierarchy.
 */
#include "ui/screen/full_screen.h"

#include "engine/object/rect_transform.h"
#include "engine/object/scene_object.h"
#include "ui/screen/screen_fit.h"

namespace TavUI {

void FullScreen::Fit() {
  ScreenFit* fit = ScreenFit::Ins();
  Engine::RectTransform* self = GetSceneObject().GetRectTransform();
  if (fit == nullptr || self == nullptr || self->Parent() == nullptr) return;
  Engine::SceneObject* gameObject = fit->gameArea.Get();
  Engine::RectTransform* game = gameObject == nullptr ? nullptr : gameObject->GetRectTransform();
  if (game == nullptr) return;

  Engine::Rect r = game->GetRect();
  // Without a safe area the rectangle stays the whole game area, whatever the extend flags say.
  if (Engine::SceneObject* safeObject = fit->safeArea.Get()) {
    const Engine::RectTransform* safe = safeObject->GetRectTransform();
    // ScreenFit may shrink the safe area by its local scale, so the size it covers is the rect
    // size times that scale.
    const Engine::Vector2 size =
        safe->GetRect().Size() * Engine::Vector2{safe->LocalScale().x, safe->LocalScale().y};
    const Engine::Vector2 centre = safe->AnchoredPosition();
    const Engine::Vector2 min = centre - size * 0.5F;
    const Engine::Vector2 max = centre + size * 0.5F;
    // With a game area from -960 to 960, a safe area from -900 to 900 and only the left edge
    // extended, x runs from -960 to 900 and the centre moves to -30.
    r = Engine::Rect::MinMaxRect(extendToLeft ? r.XMin() : min.x, extendToBottom ? r.YMin() : min.y,
                                 extendToRight ? r.XMax() : max.x, extendToTop ? r.YMax() : max.y);
  }
  // Through world space, so the element may sit anywhere under the root.
  const Engine::Vector2 centre = r.Center();
  const Engine::Vector3 world = game->TransformPoint({centre.x, centre.y, 0.0F});
  const Engine::Vector3 local = self->Parent()->InverseTransformPoint(world);
  // Goes through the element's own space, so its scale is divided out: at a scale of 0.5 a width
  // of 100 needs a size of 200.
  const Engine::Vector3 size = self->InverseTransformVector(game->TransformVector({r.width, r.height, 0.0F}));
  self->SetAnchoredPosition({local.x, local.y});
  self->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
  self->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace TavUI
