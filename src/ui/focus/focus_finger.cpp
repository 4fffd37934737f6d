/*
 * Update moves the pointer toward the item last given to SetData. Both are held by handle and
 * resolved every frame, so the pointer simply stays put once either is gone.
 */
#include "ui/focus/focus_finger.h"

#include <algorithm>

#include "engine/object/transform.h"
#include "engine/time/time.h"

namespace TavPlugin::Focus {

void FocusFinger::SetData(FocusItem* item) {
  if (!GetSceneObject().ActiveSelf()) GetSceneObject().SetActive(true);
  item_ = Engine::Handle<FocusItem>(item);
}

void FocusFinger::SetPositionDir(Engine::Vector2 position) {
  if (Engine::SceneObject* content = traContent.Get())
    content->GetTransform().SetPosition({position.x, position.y, 0.0f});
}

void FocusFinger::Update() {
  FocusItem* item = item_.Get();
  Engine::SceneObject* content = traContent.Get();
  if (item == nullptr || content == nullptr) return;
  Engine::Transform& pointer = content->GetTransform();
  const Engine::Vector3 target = item->GetFocusPos(false);
  if (!item->UseLerpEffect) {
    pointer.SetPosition(target);
    // Set back after the jump, so the next frame glides again.
    item->UseLerpEffect = true;
    return;
  }
  // At 60 frames a second t is 0.25, a quarter of the remaining way; the clamp stops frames longer
  // than 1/15 s from overshooting.
  const float t = std::clamp(15.0f * Engine::Time::UnscaledDeltaTime(), 0.0f, 1.0f);
  const Engine::Vector3 from = pointer.Position();
  pointer.SetPosition({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t, target.z});
}

}  // namespace TavPlugin::Focus
