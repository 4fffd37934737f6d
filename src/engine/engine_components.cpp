#include "engine/engine_components.h"

#include "engine/camera.h"
#include "engine/light.h"
#include "engine/mesh_filter.h"
#include "engine/mesh_renderer.h"

namespace Engine {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<Camera>();
  registry.Register<Light>();
  registry.Register<MeshFilter>();
  registry.Register<MeshRenderer>();
}

}  // namespace Engine
