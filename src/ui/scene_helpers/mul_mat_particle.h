#pragma once
// MulMatParticle: the materials a particle renderer on the object draws with. The editor copies
// them over when they change; in the running game nothing reads them (the engine draws no
// particles), so scene files carrying it still load.

#include <memory>
#include <vector>

#include "engine/mesh/material.h"
#include "engine/mesh/material_field.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavUI {

class MulMatParticle final : public Engine::Behaviour {
  ENGINE_COMPONENT(MulMatParticle)

 public:
  static void Describe(Engine::ComponentDescriptor<MulMatParticle>& d) {
    d.Field("mats", &MulMatParticle::mats);
  }

  std::vector<std::shared_ptr<Engine::Material>> mats;
};

}  // namespace TavUI
