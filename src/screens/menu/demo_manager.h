#pragma once
// DemoManager: the Menu scene's falling decoration. Two seconds after it becomes active, and then
// every one to three seconds of game time, it takes an object of a random kind (0..29) from the
// game manager's pool, puts it at SpawnPos and lets it fall (MatchObject::DemoShow), after which
// the object goes back to the pool by itself.
//
// The drops are never the level's: they are not listed with the game manager, so a level in play
// counts, repositions and wins with its own objects only. They fall on the layer "Demo", which the
// board camera does not draw, at a SpawnPos the scene puts away from the board; the scene's demo
// camera, which would draw them, is switched off when the manager is made.
//
// Nobody keeps the drops: each one is the pool's again once it has fallen. Deactivation,
// disabling or destruction stops the drops; each activation starts them afresh.

#include <cstdint>
#include <vector>

#include "client/match_types.h"
#include "engine/math/random.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/scene/camera.h"
#include "engine/time/routine.h"

namespace Screens {

class DemoManager final : public Engine::Behaviour {
  ENGINE_COMPONENT(DemoManager)

 public:
  static void Describe(Engine::ComponentDescriptor<DemoManager>& d) {
    d.Field("DemoCamera", &DemoManager::DemoCamera).Field("SpawnPos", &DemoManager::SpawnPos);
  }

  // Game seconds before the first wait, and the whole seconds each drop waits (both ends).
  static constexpr float kFirstDelay = 2.0f;
  static constexpr int kMinWait = 1;
  static constexpr int kMaxWait = 3;
  // The kinds dropped: 0 up to, not including, this.
  static constexpr int kKindCount = 30;

  Engine::Handle<Engine::Camera> DemoCamera;
  Engine::Handle<Engine::SceneObject> SpawnPos;

  // The kinds a drop picks from, uniformly.
  const std::vector<Game::MatchType>& Kinds() const { return kinds_; }
  // The seed of the manager's own source. It never draws from the global source, which
  // shuffles the levels: drops taking from it would deal other heaps from the same seed. Every
  // run drops the same sequence, which is fine for a decoration.
  static constexpr std::uint64_t kSeed = 0x44656D6FULL;

  // The waits, the kinds and the falls come from random from now on (it must outlive the
  // manager) instead of the own source.
  void UseRandom(Engine::Random* random) { random_ = random; }
  // Stops the drops until the next activation.
  void StopDemo();

 protected:
  // The kind list; the demo camera off.
  void Awake() override;
  // Whatever ran before stops; the drops start again from the first delay.
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine DropRoutine();
  // False, logged, when there is nothing to drop from or to.
  bool DropOne();
  Engine::Random& Source() { return random_ != nullptr ? *random_ : own_; }

  std::vector<Game::MatchType> kinds_;
  Engine::Random own_{kSeed};
  Engine::Random* random_ = nullptr;
};

}  // namespace Screens
