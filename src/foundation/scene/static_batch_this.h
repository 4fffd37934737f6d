#pragma once
// StaticBatchThis: asks for the meshes under its object to be merged into static batches. The
// renderer already draws objects sharing a mesh and material as one instanced call and has no
// separate static batching, so this only notes the request in the log.

#include "engine/log.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace DovelUtility {

class StaticBatchThis final : public Engine::Behaviour {
  ENGINE_COMPONENT(StaticBatchThis)

 public:
  static void Describe(Engine::ComponentDescriptor<StaticBatchThis>&) {}

 protected:
  void Start() override {
    Engine::Log::Debug("[StaticBatchThis] '" + Name() + "': drawn by instanced batches, nothing to merge");
  }
};

}  // namespace DovelUtility
