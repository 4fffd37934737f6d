/*
 * Start launches a routine that waits out the delay and then destroys the component's object.
 */
#include "foundation/scene/auto_destroy.h"

#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "engine/time/waits.h"

namespace DovelUtility {
namespace {

Engine::Routine DestroyAfter(Engine::SceneObject& object, float seconds, bool realTime) {
  if (realTime) {
    co_await Engine::WaitForSecondsRealtime(seconds);
  } else {
    co_await Engine::WaitForSeconds(seconds);
  }
  Engine::Destroy(&object);
}

}  // namespace

void AutoDestroy::Start() {
  // Both fields are passed by value, so changing them later does not affect a running wait.
  StartRoutine(DestroyAfter(GetSceneObject(), delay, ignoreTimeScale));
}

}  // namespace DovelUtility
