#pragma once
// ArrowMove: a row of arrows that pulse one after another. Each time the component is enabled it
// walks Imgs in order, starting an endless fade of each image's alpha toward 1 and back (half a
// second each way, game time) and waiting 0.1 s of game time before the next one.
//
// Pages are switched off and on by every cover and back, so the fades of the last enabling are
// killed before new ones start, and on disable: otherwise each round trip would add another set of
// fades fighting over the same alphas.

#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace TavUI {

class ArrowMove final : public Engine::Behaviour {
  ENGINE_COMPONENT(ArrowMove)

 public:
  static void Describe(Engine::ComponentDescriptor<ArrowMove>& d) { d.Field("Imgs", &ArrowMove::Imgs); }

  std::vector<Engine::Handle<Engine::Image>> Imgs;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Walk(std::vector<Engine::Handle<Engine::Image>> images);
  void KillFades();

  Engine::RoutineHandle walk_;
};

}  // namespace TavUI
