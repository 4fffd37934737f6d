/*
 * One templated Register call per class enters the core component types in whichever registry the
 * caller passes, the global one by default.
 */
#include "engine/engine_components.h"

#include "engine/mesh/mesh_filter.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/light.h"

namespace Engine {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<Camera>();
  registry.Register<Light>();
  registry.Register<MeshFilter>();
  registry.Register<MeshRenderer>();
}

}  // namespace Engine
