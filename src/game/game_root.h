#pragma once
// GameRoot: the board root, a scene singleton (GameRoot::Ins()). Spawned objects go under
// MatchRoot, the level's spawn layout under SpawnSpaceRoot; the root knows the spawn spaces
// below it and the sum of their weights.

#include <vector>

#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "foundation/util/singleton.h"

namespace Game {

class SpawnSpace;

class GameRoot : public Singleton<GameRoot> {
  ENGINE_COMPONENT(GameRoot)

 public:
  static void Describe(Engine::ComponentDescriptor<GameRoot>& d) {
    d.Field("MatchRoot", &GameRoot::MatchRoot).Field("SpawnSpaceRoot", &GameRoot::SpawnSpaceRoot);
  }

  // Parent of the spawned objects; without one they stay under the match pool.
  Engine::Handle<Engine::SceneObject> MatchRoot;
  // Parent of the level's spawn layout; without one the layout goes under this object.
  Engine::Handle<Engine::SceneObject> SpawnSpaceRoot;

  // --- Spawn spaces ---
  // The spaces found by the last GetSpawnSpace (ones destroyed since read as null).
  const std::vector<Engine::Handle<SpawnSpace>>& SpawnSpaces() const { return spawnSpaces_; }
  // The living spaces, in the order found.
  std::vector<SpawnSpace*> LiveSpawnSpaces() const;
  // The sum of their Weights (a negative weight counts as 0).
  int AllWeights() const { return allWeights_; }
  // Collects every active SpawnSpace below this object and sums their weights.
  void GetSpawnSpace();
  // Destroys at once every collected space's object and every layout under SpawnSpaceRoot (a
  // layout's own root would otherwise stay behind, empty, after each level).
  void ClearSpawnSpace();
  // A uniformly chosen living space (weights play no part); null when there is none.
  SpawnSpace* GetRandomSpawnSpace() const;
  // Where a new layout goes: SpawnSpaceRoot, else this object.
  Engine::SceneObject& LayoutParent() const;

 protected:
  // Registers the singleton and collects the spaces.
  void Awake() override;

 private:
  std::vector<Engine::Handle<SpawnSpace>> spawnSpaces_;
  int allWeights_ = 0;
};

}  // namespace Game
