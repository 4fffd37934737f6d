#pragma once
// CanvasUpdateSystem: hooks the canvas update into a runtime's frame (see
// canvas_update_registry.h for where and why). Make it after EngineServices and before the
// renderer's systems, so the Render-phase update runs before anything draws; it unhooks itself
// when destroyed. The runtime must outlive it.

#include <vector>

#include "engine/runtime.h"

namespace Engine {

class CanvasUpdateSystem {
 public:
  explicit CanvasUpdateSystem(Runtime& runtime);
  ~CanvasUpdateSystem();
  CanvasUpdateSystem(const CanvasUpdateSystem&) = delete;
  CanvasUpdateSystem& operator=(const CanvasUpdateSystem&) = delete;

 private:
  Runtime& runtime_;
  std::vector<SystemId> systems_;
};

}  // namespace Engine
