/*
 * Adds the shared registry's PerformUpdate to two phases of the runtime's frame and keeps both
 * system ids, so that the destructor can take exactly those hooks out again.
 */
#include "engine/ui/canvas_update_system.h"

#include "engine/ui/canvas_update_registry.h"

namespace Engine {

CanvasUpdateSystem::CanvasUpdateSystem(Runtime& runtime) : runtime_(runtime) {
  systems_.push_back(
      runtime_.AddSystem(FramePhase::Update, [] { CanvasUpdateRegistry::Instance().PerformUpdate(); }));
  systems_.push_back(
      runtime_.AddSystem(FramePhase::Render, [] { CanvasUpdateRegistry::Instance().PerformUpdate(); }));
}

CanvasUpdateSystem::~CanvasUpdateSystem() {
  for (const SystemId id : systems_)
    runtime_.RemoveSystem(id);
}

}  // namespace Engine
