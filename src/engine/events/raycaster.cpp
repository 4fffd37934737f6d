/*
 * Keeps one process-wide list of raw, non-owning raycaster pointers, which enabling and disabling
 * maintain and EnabledRaycasters filters down to a single runtime.
 */
#include "engine/events/raycaster.h"

#include <algorithm>

#include "engine/runtime.h"

namespace Engine {

namespace {

std::vector<Raycaster*>& Registry() {
  static std::vector<Raycaster*> raycasters;
  return raycasters;
}

}  // namespace

// A destroyed raycaster left in the list would dangle; erasing one that is absent does nothing.
Raycaster::~Raycaster() {
  std::erase(Registry(), this);  // OnDisable has normally done it already
}

void Raycaster::OnEnable() {
  // The search keeps a raycaster from being listed twice.
  if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Raycaster::OnDisable() {
  std::erase(Registry(), this);
}

std::vector<Raycaster*> Raycaster::EnabledRaycasters(const Runtime& runtime) {
  std::vector<Raycaster*> found;
  for (Raycaster* raycaster : Registry()) {
    if (&raycaster->GetSceneObject().GetRuntime() == &runtime) found.push_back(raycaster);
  }
  return found;
}

}  // namespace Engine
