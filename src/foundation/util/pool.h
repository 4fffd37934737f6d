#pragma once
// Pool: keeps the instances made from scene-object templates, hands them out again instead of
// making new ones and parks returned ones inactive, by default under the pool's own object.
//
//   Pool* pool = SceneObject::Create("Match Pool")->AddComponent<DovelUtility::Pool>();
//   SceneObject* apple = pool->Spawn(appleTemplate, position);
//   ...
//   pool->Despawn(apple);
//
// Each template has its own list (PoolObjList), keyed by the template's identity: templates are
// cached per resource path, so one path always reaches one list. For one pool an instance is
// handed out (active), parked (inactive, ready for reuse) or unknown. An instance destroyed or
// marked for destruction from outside counts as dead: spawning drops a dead parked instance with
// an error line, DespawnAll and Clean skip a dead handed-out one with an error line.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/scene_object.h"
#include "foundation/util/pool_obj_list.h"

namespace DovelUtility {

class Pool : public Engine::Behaviour {
 public:
  Pool() = default;
  // A copy (Instantiate) keeps the three flags and starts with no instances.
  Pool(const Pool& other);

  // --- Settings (all as they stand until changed) ---
  // Spawned instances move under the pool's object, keeping their world placement. Default true.
  bool AsParentWhenSpawn() const { return asParentWhenSpawn_; }
  void SetAsParentWhenSpawn(bool value) { asParentWhenSpawn_ = value; }
  // Returned instances move under the pool's object. Default true.
  bool AsParentAfterDespawn() const { return asParentAfterDespawn_; }
  void SetAsParentAfterDespawn(bool value) { asParentAfterDespawn_ = value; }
  // The instance's IPoolObject component hears OnPoolSpawn / OnPoolDespawn. Default false.
  bool SendPoolMessages() const { return sendPoolMsg_; }
  void SetSendPoolMessages(bool value) { sendPoolMsg_ = value; }

  // --- Handing out and taking back ---
  // A parked instance of the template when one lives, else a new one; placed at the world
  // position and rotation, activated, then told OnPoolSpawn. Null (error line) only when the
  // template can no longer be copied.
  Engine::SceneObject* Spawn(const Engine::SceneObject& templateObject);
  Engine::SceneObject* Spawn(const Engine::SceneObject& templateObject, Engine::Vector3 position);
  Engine::SceneObject* Spawn(const Engine::SceneObject& templateObject, Engine::Vector3 position,
                             const Engine::Quaternion& rotation);
  // Parks a handed-out instance: deactivated, told OnPoolDespawn. Throws std::invalid_argument for
  // null. An instance this pool does not hold as handed out (never spawned here, or returned
  // already) is logged and destroyed: nothing else can take it back.
  void Despawn(Engine::SceneObject* instance);
  // Parks every handed-out instance of the template. Throws std::invalid_argument for a template
  // this pool has never spawned.
  void DespawnAll(const Engine::SceneObject& templateObject);
  // Forgets every instance, destroying them first when destroy is set; with destroy unset they stay
  // in the scene, unknown to the pool.
  void Clean(bool destroy);

  // --- Queries, for diagnostics ---
  // The list of a template, null when it has never been spawned here.
  const PoolObjList* ListOf(const Engine::SceneObject& templateObject) const;
  std::size_t HandedOutCount() const { return insToList_.size(); }

 private:
  using Key = std::pair<std::uint32_t, std::uint32_t>;  // handle index, generation
  struct TemplateList {
    std::string templateName;  // for log lines, since the template itself may be gone
    PoolObjList list;
  };

  static Key KeyOf(const Engine::SceneObject& object);
  static bool IsDead(const Engine::Handle<Engine::SceneObject>& instance);
  // The handed-out instance's list; with its template's name.
  TemplateList* HandedOutListOf(const Engine::SceneObject& instance);

  bool asParentWhenSpawn_ = true;
  bool asParentAfterDespawn_ = true;
  bool sendPoolMsg_ = false;
  std::map<Key, TemplateList> prefabToList_;
  std::map<Key, TemplateList*> insToList_;  // map nodes are stable, so the pointers stay valid
};

}  // namespace DovelUtility
