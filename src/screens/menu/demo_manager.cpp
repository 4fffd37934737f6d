/*
 * Runs an endless drop loop as a routine tied to the component's enabling. DropRoutine does the
 * waiting and DropOne the spawning, and DropOne's result decides whether the loop goes on.
 */
#include "screens/menu/demo_manager.h"

#include "engine/log.h"
#include "engine/object/transform.h"
#include "engine/time/waits.h"
#include "game/game_manager.h"
#include "game/match_object.h"

namespace Screens {

void DemoManager::Awake() {
  kinds_.clear();
  for (int kind = 0; kind < kKindCount; ++kind)
    kinds_.push_back(static_cast<Game::MatchType>(kind));
  if (Engine::Camera* camera = DemoCamera.Get()) camera->SetEnabled(false);
}

void DemoManager::OnEnable() {
  // Stopping first keeps a second loop from running beside an old one.
  StopAllRoutines();
  StartRoutine(DropRoutine());
}

void DemoManager::OnDisable() {
  // Deactivation stops routines by itself, a disabled component's would run on.
  StopDemo();
}

void DemoManager::StopDemo() {
  StopAllRoutines();
}

Engine::Routine DemoManager::DropRoutine() {
  co_await Engine::WaitForSeconds(kFirstDelay);
  while (true) {
    // Range leaves out its upper end, hence the + 1: Range(1, 4) yields 1, 2 or 3. The first drop
    // therefore comes 3 to 5 seconds after enabling.
    co_await Engine::WaitForSeconds(static_cast<float>(Source().Range(kMinWait, kMaxWait + 1)));
    if (!DropOne()) co_return;
  }
}

bool DemoManager::DropOne() {
  GameManager* manager = GameManager::Ins();
  const Engine::SceneObject* spawn = SpawnPos.Get();
  if (manager == nullptr || spawn == nullptr || kinds_.empty()) {
    Engine::Log::Warning("[DemoManager] '{}' has {}: it drops nothing until it is activated again", Name(),
                         manager == nullptr ? "no game manager"
                         : spawn == nullptr ? "no SpawnPos"
                                            : "no kinds");
    return false;
  }
  const int pick = Source().Range(0, static_cast<int>(kinds_.size()));
  // Unlisted: a listed object would count as one of the level's, which then could never be won.
  Game::MatchObject* dropped = manager->SpawnMatchObject(kinds_[static_cast<std::size_t>(pick)], false);
  // Getting no object costs just this drop: true keeps the loop running, while the missing parts
  // above end it.
  if (dropped == nullptr) return true;
  dropped->GetTransform().SetPosition(spawn->GetTransform().Position());
  dropped->DemoShow(Source());
  return true;
}

}  // namespace Screens
