/*
 * Carries one level from its load to its win or loss. LoadLevel clears the board, instantiates a
 * layout and starts its spawn spaces, whose completions meet in OnSpaceDone. An object then passes
 * through AddMatch2Table, a flight and OnMatchLanded, where the table model's answer decides what
 * vanishes and whether the level ends. An object's index in allMatchObjects_ is its id in the
 * table model, so the list only grows during a level and is emptied together with the table in
 * Clear. Callbacks that can arrive late hold handles rather than pointers, and those of a spawn
 * also the load number.
 */
#include "game/game_manager.h"

#include <fmt/format.h>

#include <utility>

#include "client/client.h"
#include "engine/log.h"
#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "engine/time/waits.h"
#include "foundation/resources/u_resources.h"
#include "game/auto_dismiss.h"
#include "game/game_root.h"
#include "game/kind_sharing.h"
#include "game/match_object.h"
#include "game/spawn_space.h"

using Game::GameState;
using Game::MatchObject;
using Game::MatchState;
using Game::TableModel;

namespace {

// One set of links for the process, built on first use, so links can be set before a manager
// exists and outlast a change of scene.
GameManager::Links& CurrentLinks() {
  static GameManager::Links links;
  return links;
}

// Null without a client, and perhaps without a game module; the callers test the result, so a
// board can run on links alone.
GameClient::GameModule* ClientGame() {
  GameClient::Client* client = GameClient::Client::Ins();
  return client != nullptr ? client->Game() : nullptr;
}

constexpr std::string_view kObjectFolder = "MatchObjects/";
constexpr std::string_view kLayoutFolder = "SpawnSpaces/";

}  // namespace

// Replaces the whole set: a link left empty in the argument loses its former target and falls back
// to its default, if it has one.
void GameManager::SetLinks(Links links) {
  CurrentLinks() = std::move(links);
}

const GameManager::Links& GameManager::GetLinks() {
  return CurrentLinks();
}

// --- Life cycle ---

void GameManager::Awake() {
  Singleton::Awake();
  // The pool sits on a scene object of its own and can be destroyed before the manager; the handle
  // then reads null, which the spawn and despawn paths test for.
  matchPool_ = Engine::Handle<DovelUtility::Pool>(
      Engine::SceneObject::Create("Match Pool")->AddComponent<DovelUtility::Pool>());
  state_ = GameState::Spawning;
  // The time scale is global: a pause left by an earlier manager would otherwise still hold the
  // clock at 0.
  Engine::Time::SetTimeScale(1.0f);
}

void GameManager::OnDisable() {
  if (!isLock_) return;
  // Deactivation stopped the routine; the objects it had hidden would stay hidden for good.
  isLock_ = false;
  rePosRoutine_ = {};
  // A manager that is only deactivated gives the hidden objects back; one on its way to
  // destruction leaves them alone.
  if (!GetSceneObject().IsMarkedForDestroy()) ReDropHidden();
}

// --- Queries ---

std::vector<MatchObject*> GameManager::AllMatchObjects() const {
  // Positions here are not spawn indices once an object has been destroyed: with handles 0, 1 and
  // 2 and the second dead, the result has two entries and its second one is id 2.
  std::vector<MatchObject*> live;
  for (const auto& handle : allMatchObjects_) {
    if (MatchObject* matchObject = handle.Get()) live.push_back(matchObject);
  }
  return live;
}

std::vector<MatchObject*> GameManager::TableMatchObjects() const {
  std::vector<MatchObject*> onTable;
  for (const TableModel::Item& item : table_.Items()) {
    if (MatchObject* matchObject = ObjectAt(item.id)) onTable.push_back(matchObject);
  }
  return onTable;
}

// Null for an id outside the list, such as the -1 of an unlisted object, and for a listed object
// that has been destroyed. Callers can therefore pass on ids from the table model unchecked.
MatchObject* GameManager::ObjectAt(TableModel::ItemId id) const {
  if (id < 0 || id >= static_cast<int>(allMatchObjects_.size())) return nullptr;
  return allMatchObjects_[static_cast<std::size_t>(id)].Get();
}

// --- Levels ---

bool GameManager::LoadLevel(int level, std::function<void()> onDone) {
  // Everything a level needs is looked up before the board is cleared: a refused level leaves
  // the one in play as it was.
  const Links& links = GetLinks();
  const GameClient::LevelData* record = nullptr;
  // A findLevel link has the last word: when it answers null, the client's module is not asked as
  // well.
  if (links.findLevel) {
    record = links.findLevel(level);
  } else if (const GameClient::GameModule* game = ClientGame()) {
    record = game->FindLevel(level);
  }
  if (record == nullptr) {
    Engine::Log::Error("[GameManager] Level {} has no record; nothing is spawned", level);
    return false;
  }
  Game::GameRoot* root = Game::GameRoot::Ins();
  if (root == nullptr) {
    Engine::Log::Error("[GameManager] Level {}: the scene has no GameRoot to spawn into", level);
    return false;
  }
  const std::string layoutPath = fmt::format("{}{}", kLayoutFolder, record->SpawnSpaceName);
  const Engine::SceneObject* layoutTemplate =
      TavPlugin::Res::UResources::Load<Engine::SceneObject>(layoutPath);
  if (layoutTemplate == nullptr) {
    Engine::Log::Error("[GameManager] Level {}: no spawn layout \"{}\"", level, layoutPath);
    return false;
  }
  // A copy: the record is the game module's and keeps its authored order.
  std::vector<Game::MatchType> kinds = record->MatchTypes;

  Clear();
  level_ = level;

  Engine::Random& random = Engine::Random::Global();
  // Fisher-Yates from the back: with three kinds, k = 2 swaps with a j from 0 to 2, then k = 1
  // with a j from 0 to 1. The cast to int comes before the subtraction, so an empty list starts at
  // -1 and skips the loop instead of wrapping round.
  for (int k = static_cast<int>(kinds.size()) - 1; k >= 1; --k) {
    const int j = random.Range(0, k + 1);
    std::swap(kinds[static_cast<std::size_t>(j)], kinds[static_cast<std::size_t>(k)]);
  }

  root->ClearSpawnSpace();
  Engine::SceneObject* layout = Engine::Instantiate(*layoutTemplate, Engine::kVector3Zero,
                                                    Engine::kQuaternionIdentity, &root->LayoutParent());
  if (layout != nullptr) layout->GetTransform().SetLocalScale(Engine::kVector3One);
  // Called for its effect on the root, not for a result. It has to follow the instantiation and
  // precede LiveSpawnSpaces, which must name the spaces of the new layout.
  root->GetSpawnSpace();

  const std::vector<Game::SpawnSpace*> spaces = root->LiveSpawnSpaces();
  // Runs parallel to spaces: weights[i] belongs to spaces[i], and the share at index i goes back
  // to that same space.
  std::vector<int> weights;
  weights.reserve(spaces.size());
  for (const Game::SpawnSpace* space : spaces)
    weights.push_back(space->Weights);
  const std::vector<std::vector<Game::MatchType>> shares = Game::ShareKinds(kinds, weights);
  for (std::size_t index = 0; index < shares.size(); ++index)
    spaces[index]->AddTypes(shares[index]);

  const Engine::Handle<GameManager> self(this);
  // Read after Clear has raised the number; a value taken earlier would make OnSpaceDone ignore
  // each completion of this very load.
  const std::uint64_t load = loadNumber_;
  for (const Engine::Handle<Game::SpawnSpace> space : root->SpawnSpaces()) {
    if (Game::SpawnSpace* alive = space.Get()) {
      // A space may finish long after this call returns, when the manager is gone or another level
      // is loading. The handle covers the first case, the load number the second.
      alive->StartSpawn([self, load, onDone] {
        if (GameManager* manager = self.Get()) manager->OnSpaceDone(load, onDone);
      });
    }
  }
  return true;
}

void GameManager::OnSpaceDone(std::uint64_t load, const std::function<void()>& onDone) {
  // The load's own completion, once: a pause and resume while the spaces drop has already moved
  // the state on from Spawning, so the state cannot tell whether the load completed.
  if (load != loadNumber_ || spawnCompleted_) return;
  const Game::GameRoot* root = Game::GameRoot::Ins();
  if (root == nullptr) return;
  // Runs at each space's completion, but only the call that finds them all done gets past here:
  // with two spaces the first to finish sees the other still dropping and returns.
  for (const Game::SpawnSpace* space : root->LiveSpawnSpaces()) {
    if (!space->SpawnDone) return;
  }
  // Set before the callbacks run: if one of them starts another load, Clear resets the flag, and
  // setting it afterwards would mark that new load as complete.
  spawnCompleted_ = true;
  // A pause taken during the drop stays until its resume.
  if (state_ == GameState::Spawning) state_ = GameState::Playing;
  Engine::Log::Info("生成了 {} 个物体", allMatchObjects_.size());
  if (GetLinks().levelSpawned) GetLinks().levelSpawned();
  if (onDone) onDone();
}

void GameManager::Clear() {
  state_ = GameState::Spawning;
  // The drop of the level cleared here no longer completes anything.
  ++loadNumber_;
  spawnCompleted_ = false;
  Engine::Time::SetTimeScale(1.0f);
  // The routine keeps an index into the object list across its waits, so it has to be gone before
  // the list and the table are emptied below.
  if (rePosRoutine_) StopRoutine(rePosRoutine_);
  rePosRoutine_ = {};
  isLock_ = false;
  sameMatchObjects_.clear();
  table_.Clear();
  // Hidden objects of a cut-off reposition are inactive but still handed out: they go back too.
  for (const auto& handle : allMatchObjects_) {
    // Objects that vanished during the level are still listed but already parked; they are passed
    // over.
    if (MatchObject* matchObject = handle.Get(); matchObject != nullptr && !matchObject->IsPooled()) {
      matchObject->ResetMatch();
    }
  }
  allMatchObjects_.clear();
  if (const Game::GameRoot* root = Game::GameRoot::Ins()) {
    for (Game::SpawnSpace* space : root->LiveSpawnSpaces())
      space->Clear();
  }
}

void GameManager::ResetGame() {
  // LoadLevel clears too, but only once it has accepted the level. Clearing here empties the board
  // even if the load is refused, and level_ survives it.
  Clear();
  LoadLevel(level_);
  GameClient::GameModule::GameReset().Trigger({});
}

void GameManager::PauseGame(bool pause) {
  // Sets Playing whatever the state was, even with spaces still dropping; ResumeGame instead looks
  // at spawnCompleted_ and leaves states other than Pause alone.
  state_ = pause ? GameState::Pause : GameState::Playing;
  Engine::Time::SetTimeScale(pause ? 0.0f : 1.0f);
}

void GameManager::ResumeGame() {
  if (state_ == GameState::Pause) state_ = spawnCompleted_ ? GameState::Playing : GameState::Spawning;
  Engine::Time::SetTimeScale(1.0f);
}

// --- Objects ---

MatchObject* GameManager::SpawnMatchObject(Game::MatchType type, bool addList) {
  const std::string_view name = Game::MatchTypeName(type);
  const std::string path = fmt::format("{}{}", kObjectFolder, name);
  // A type without a name has no path to load; the error line then shows its number, as "99 Prefab
  // not found." for type 99.
  const Engine::SceneObject* objectTemplate =
      name.empty() ? nullptr : TavPlugin::Res::UResources::Load<Engine::SceneObject>(path);
  if (objectTemplate == nullptr) {
    Engine::Log::Error("{} Prefab not found.", name.empty() ? std::to_string(static_cast<int>(type)) : name);
    return nullptr;
  }
  DovelUtility::Pool* pool = matchPool_.Get();
  if (pool == nullptr) {
    Engine::Log::Error("[GameManager] The match pool is gone; no {} is spawned", name);
    return nullptr;
  }
  Engine::SceneObject* instance = pool->Spawn(*objectTemplate);
  if (instance == nullptr) return nullptr;

  MatchObject* matchObject = instance->GetComponent<MatchObject>();
  if (matchObject == nullptr) {
    // The templates carry the model, body and collider; the behaviour is the game's to add.
    matchObject = instance->AddComponent<MatchObject>();
    if (matchObject == nullptr) return nullptr;
  } else if (matchObject->Type != type) {
    Engine::Log::Warning("[GameManager] \"{}\" says it is {}; it is used as {}", path,
                         Game::MatchTypeName(matchObject->Type), name);
  }
  // A reused instance still carries the marks of its last use. Left as pooled, it would be turned
  // away by DeSpawnMatchObject and never parked again; the index -1 keeps an unlisted object off
  // the table.
  matchObject->Type = type;
  matchObject->SetPooled(false);
  matchObject->SetSpawnIndex(-1);
  if (addList) {
    // Taken before the list grows, so it equals the position the object is about to get: with five
    // listed, the sixth gets index 5.
    matchObject->SetSpawnIndex(static_cast<int>(allMatchObjects_.size()));
    allMatchObjects_.emplace_back(matchObject);
  }
  return matchObject;
}

void GameManager::DeSpawnMatchObject(Engine::SceneObject& go) {
  MatchObject* matchObject = go.GetComponent<MatchObject>();
  if (matchObject != nullptr) {
    // Parking an object twice would make the pool destroy it as a stranger.
    if (matchObject->IsPooled()) return;
    matchObject->SetPooled(true);
  }
  // Objects without a MatchObject are parked as well, without the guard against a second time.
  // With the pool gone, switching the object off is all that is left to do.
  if (DovelUtility::Pool* pool = matchPool_.Get()) {
    pool->Despawn(&go);
  } else {
    go.SetActive(false);
  }
}

bool GameManager::AddMatch2Table(MatchObject& matchObject) {
  const TableModel::ItemId id = matchObject.SpawnIndex();
  // Compares identity, not just range: an object left from an earlier level may carry an index
  // that now belongs to another one.
  if (ObjectAt(id) != &matchObject) {
    Engine::Log::Error("[GameManager] '{}' is not an object of level {}; it stays where it is",
                       matchObject.Name(), level_);
    return false;
  }
  const std::optional<int> slot = table_.Insert(id, matchObject.Type);
  if (!slot) return false;
  // The insertion may have pushed settled objects one slot on, so they make room while the new one
  // is still to fly. The new one is not marked as landed and is skipped.
  RefreshTablePositions();
  const Engine::Handle<GameManager> self(this);
  const Engine::Handle<MatchObject> flying(&matchObject);
  matchObject.MoveToTable(*slot, [self, flying] {
    GameManager* manager = self.Get();
    MatchObject* landed = flying.Get();
    if (manager != nullptr && landed != nullptr) manager->OnMatchLanded(*landed);
  });
  return true;
}

void GameManager::RefreshTablePositions() {
  const std::vector<TableModel::Item>& items = table_.Items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    // A flying object keeps the target it took off with; the refresh in OnMatchLanded moves it on
    // if its slot has changed meanwhile.
    if (!items[index].landed) continue;
    if (MatchObject* settled = ObjectAt(items[index].id)) settled->ChangeTablePos(static_cast<int>(index));
  }
}

void GameManager::OnMatchLanded(MatchObject& landed) {
  // The second argument is the number of objects listed for the level, not of those left: vanished
  // ones stay in the list until Clear.
  const std::optional<TableModel::Arrival> arrival =
      table_.Land(landed.SpawnIndex(), static_cast<int>(allMatchObjects_.size()));
  // Cleared while it flew: the landing belongs to no table any more.
  if (!arrival) return;

  sameMatchObjects_ = arrival->vanished;
  if (!sameMatchObjects_.empty()) {
    // The model has already dropped these ids, so the refresh further down closes the gap they
    // leave.
    DisappearSameMatchObject();
    const Links& links = GetLinks();
    if (links.addBankMoney) {
      links.addBankMoney();
    } else if (GameClient::GameModule* game = ClientGame()) {
      game->AddBankMoney();
    }
  }
  RefreshTablePositions();

  // A level is decided once; a revival puts it back to Playing before anything lands again.
  if (state_ == GameState::End || arrival->outcome == TableModel::Outcome::None) return;
  // Set before the win or loss is reported, so that a state chosen by the callback, such as that
  // of a new load, is not overwritten.
  state_ = GameState::End;
  const Links& links = GetLinks();
  if (arrival->outcome == TableModel::Outcome::Lose) {
    Engine::Log::Info("Game Over");
    if (links.gameLose) {
      links.gameLose();
    } else if (GameClient::GameModule* game = ClientGame()) {
      game->OnGameLose();
    }
  } else {
    Engine::Log::Info("Game Win");
    if (links.gameWin) {
      links.gameWin();
    } else if (GameClient::GameModule* game = ClientGame()) {
      game->OnGameWin();
    }
  }
}

void GameManager::DisappearSameMatchObject() {
  // The ids come from the last arrival; an object destroyed since is skipped. The sound plays once
  // for the whole group.
  for (const TableModel::ItemId id : sameMatchObjects_) {
    if (MatchObject* vanishing = ObjectAt(id)) vanishing->Disappear();
  }
  PlaySfx("Audio/disappear");
}

// --- Props ---

bool GameManager::PropsAllowed() const {
  return state_ == GameState::Playing && !isLock_;
}

bool GameManager::RevertLastOpt() {
  if (!PropsAllowed() || table_.IsEmpty()) return false;
  // The last by slot, not by time: after an apple, a blueberry and a second apple the table reads
  // apple, apple, blueberry, and the blueberry goes back.
  const TableModel::Item& last = table_.Items().back();
  if (!last.landed) return false;
  MatchObject* matchObject = ObjectAt(last.id);
  if (matchObject == nullptr || !matchObject->RevertMatch()) return false;
  // The model gives up the item only after the object has agreed to return, so a refusal leaves
  // both as they were.
  table_.TakeLastLanded();
  return true;
}

bool GameManager::AutoDis() {
  if (!PropsAllowed()) return false;
  std::vector<Game::BoardObject> board;
  for (const auto& handle : allMatchObjects_) {
    const MatchObject* matchObject = handle.Get();
    // Only objects lying on the board are offered; flying, settled and vanished ones are not in
    // the Normal state. They are passed as ids, which the callback resolves again.
    if (matchObject != nullptr && matchObject->State() == MatchState::Normal) {
      board.push_back({matchObject->SpawnIndex(), matchObject->Type});
    }
  }
  return Game::AutoDismiss(table_, board, [this](TableModel::ItemId id) {
    MatchObject* matchObject = ObjectAt(id);
    return matchObject != nullptr && matchObject->ForceAddToTable();
  });
}

bool GameManager::RePos() {
  if (!PropsAllowed()) return false;
  // Locked before the start, because the routine itself releases the lock. Should it reach its end
  // inside StartRoutine, with nothing to re-drop, the lock is already off, which tells that case
  // from a refusal.
  isLock_ = true;
  rePosRoutine_ = StartRoutine(RePosRoutine());
  if (!rePosRoutine_ && isLock_) {
    // Refused (an inactive manager): nothing was hidden, nothing was used.
    isLock_ = false;
    return false;
  }
  return true;
}

Engine::Routine GameManager::RePosRoutine() {
  for (const auto& handle : allMatchObjects_) {
    MatchObject* matchObject = handle.Get();
    if (matchObject != nullptr && matchObject->State() == MatchState::Normal) {
      matchObject->GetSceneObject().SetActive(false);
    }
  }
  // By index: Clear stops this routine before it empties the list.
  for (std::size_t index = 0; index < allMatchObjects_.size(); ++index) {
    MatchObject* matchObject = allMatchObjects_[index].Get();
    // Checked again after each wait, since an object may have been destroyed or changed state in
    // the meantime.
    if (matchObject == nullptr || matchObject->State() != MatchState::Normal) continue;
    matchObject->RePos();
    // The wait also follows the last object, so twenty objects keep the props locked for about 20
    // x 0.05 = 1 second.
    co_await Engine::WaitForSeconds(kRePosInterval);
  }
  isLock_ = false;
  rePosRoutine_ = {};
}

void GameManager::ReDropHidden() {
  for (const auto& handle : allMatchObjects_) {
    MatchObject* matchObject = handle.Get();
    // Objects the routine had already re-dropped are active again and are skipped. Parked ones are
    // inactive too, hence the separate pool test.
    if (matchObject != nullptr && !matchObject->IsPooled() && matchObject->State() == MatchState::Normal &&
        !matchObject->GetSceneObject().ActiveSelf()) {
      matchObject->RePos();
    }
  }
}

// --- Feedback ---

void GameManager::PlaySfx(std::string_view clipPath) const {
  // Sound has no client default: without the link the board is silent.
  if (GetLinks().playSfx) GetLinks().playSfx(clipPath);
}

void GameManager::Vibrate(int milliseconds, int amplitude) const {
  if (GetLinks().vibrate) {
    GetLinks().vibrate(milliseconds, amplitude);
  } else if (GameClient::GameModule* game = ClientGame()) {
    game->Vibration(milliseconds, amplitude);
  }
}
