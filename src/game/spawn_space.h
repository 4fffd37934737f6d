#pragma once
// SpawnSpace: one area of a spawn layout ("SpawnSpaces/<name>") that drops its share of the
// level's objects one by one. Its anchors (SpawnPoints) are the drop points; its Weights decide
// its share (game/kind_sharing.h). The mesh renderers below it only mark the area in the editor
// and are switched off when it wakes.

#include <functional>
#include <vector>

#include "client/match_types.h"
#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/time/routine.h"

namespace Game {

class SpawnSpace : public Engine::Behaviour {
  ENGINE_COMPONENT(SpawnSpace)

 public:
  static void Describe(Engine::ComponentDescriptor<SpawnSpace>& d) {
    d.Field("SpawnPoints", &SpawnSpace::SpawnPoints).Field("Weights", &SpawnSpace::Weights);
  }

  // Seconds between two drops.
  static constexpr float kSpawnInterval = 0.02f;

  // The drop anchors.
  std::vector<Engine::Handle<Engine::SceneObject>> SpawnPoints;
  // The kinds to drop, in order (empty when the space wakes; the game manager fills it).
  std::vector<MatchType> SpawnTypes;
  // This space's share of the level against the other spaces of the layout.
  int Weights = 1;
  // The last spawning run has finished.
  bool SpawnDone = false;

  SpawnSpace() = default;
  SpawnSpace(const SpawnSpace&) = default;

  // Weights / GameRoot::AllWeights as a float (an equal share when the weights sum to 0).
  float WeightsRate() const;

  // --- Kinds ---
  void AddType(MatchType type) { SpawnTypes.push_back(type); }
  void AddTypes(const std::vector<MatchType>& types);
  // Empties the kinds, stops a running drop and sets SpawnDone false.
  void Clear();

  // --- Dropping ---
  // SpawnDone false, then one object of each kind every kSpawnInterval seconds: spawned and
  // listed by the game manager, dropped at the next anchor with an upward push and a turn that
  // alternates direction; then SpawnDone true and onDone. A space that cannot run a routine
  // (inactive) is logged and done at once.
  void StartSpawn(std::function<void()> onDone);
  // Anchor index mod the anchor count (x and z) at the board height; without anchors this
  // space's own x and z.
  Engine::Vector3 GetSpawnPos(int index) const;
  // A uniformly chosen anchor at the board height; without anchors this space's own x and z.
  Engine::Vector3 GetRandomPos() const;

 protected:
  void Awake() override;

 private:
  Engine::Routine SpawnRoutine(std::function<void()> onDone);
  // The anchor's x and z at the board height; this space's own for an anchor that is missing.
  Engine::Vector3 AnchorPosition(std::size_t anchor) const;

  Engine::RoutineHandle spawning_;
};

}  // namespace Game
