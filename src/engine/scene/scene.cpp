/*
 * Unlinks an object from its scene's roots; the others keep their order.
 */
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine {

void Scene::RemoveRoot(SceneObject* object) {
  std::erase(roots_, object);
}

}  // namespace Engine
