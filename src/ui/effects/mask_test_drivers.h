#pragma once
// Drivers for trying the screen masks by hand in a test scene: each frame they put the hole
// under the mouse (QuadMaskTest can also hold it on a world point).

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"

namespace TavPlugin {

class QuadMaskTest final : public Engine::Behaviour {
  ENGINE_COMPONENT(QuadMaskTest)

 public:
  static void Describe(Engine::ComponentDescriptor<QuadMaskTest>& d) {
    d.Field("followMouse", &QuadMaskTest::followMouse)
        .Field("radius", &QuadMaskTest::radius)
        .Field("worldPos", &QuadMaskTest::worldPos)
        .Field("worldSize", &QuadMaskTest::worldSize);
  }

  bool followMouse = true;
  float radius = 50.0f;
  Engine::Vector3 worldPos{0.0f, 0.0f, 0.0f};
  Engine::Vector2 worldSize{100.0f, 100.0f};

 protected:
  void Update() override;
};

}  // namespace TavPlugin

namespace Game {

// Holds DarkHole's newest instance's hole under the mouse; does nothing while there is none.
class DarkHoleTest final : public Engine::Behaviour {
  ENGINE_COMPONENT(DarkHoleTest)

 public:
  static void Describe(Engine::ComponentDescriptor<DarkHoleTest>& d) {
    d.Field("radius", &DarkHoleTest::radius);
  }

  float radius = 50.0f;

 protected:
  void Update() override;
};

}  // namespace Game
