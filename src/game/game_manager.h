#pragma once
// GameManager: runs one level of the match game on the board of the scene "Menu". It clears the
// board, loads the level's spawn layout, shares the level's kinds among the spawn spaces and
// lets them drop, keeps the table of slots (game/table_model.h), removes three alike, runs the
// three props and tells the game module when the level is won or lost. A scene singleton
// (GameManager::Ins()), in the global namespace; the board classes live in namespace Game.
//
// States: Spawning (after Clear) -> Playing (every space has dropped) <-> Pause (PauseGame) ->
// End (won or lost). Objects take input only while Playing. A reset or a new load goes back to
// Spawning.
//
// What lies outside the game library (the sound player, the board page) is reached through
// Links, set once for the process; the game module and the vibration default to the client's.

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "client/game_module.h"
#include "client/level_data.h"
#include "client/match_types.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "engine/time/routine.h"
#include "foundation/util/pool.h"
#include "foundation/util/singleton.h"
#include "game/table_model.h"

namespace Game {
class MatchObject;
}

class GameManager final : public Singleton<GameManager> {
  ENGINE_COMPONENT(GameManager)

 public:
  static void Describe(Engine::ComponentDescriptor<GameManager>& d) { d.Field("BG", &GameManager::BG); }

  // Seconds between two re-dropped objects of a reposition.
  static constexpr float kRePosInterval = 0.05f;

  // An empty link does nothing, except where a client default is named.
  struct Links {
    // The level record; default: the client's game module (GameModule::FindLevel).
    std::function<const GameClient::LevelData*(int level)> findLevel;
    // Plays a sound on the sound-effect player ("Audio/down", "Audio/disappear").
    std::function<void(std::string_view clipPath)> playSfx;
    // Default: GameModule::Vibration (which honours the vibration setting).
    std::function<void(int milliseconds, int amplitude)> vibrate;
    // A triple vanished; default: GameModule::AddBankMoney.
    std::function<void()> addBankMoney;
    // Default: GameModule::OnGameWin / OnGameLose.
    std::function<void()> gameWin;
    std::function<void()> gameLose;
    // Every space has dropped: the board page (when shown) opens its guide when due and
    // refreshes its prop buttons.
    std::function<void()> levelSpawned;
  };
  static void SetLinks(Links links);
  static const Links& GetLinks();

  GameManager() = default;
  // A copy (Instantiate) keeps BG only.
  GameManager(const GameManager& other) : Singleton(other), BG(other.BG) {}

  // The board's background picture (the UI toolkit's Image, named by the scene); the home page
  // puts the wallpaper on it.
  Engine::Handle<Engine::Component> BG;

  // --- State ---
  Game::GameState State() const { return state_; }
  // The level loaded last.
  int Level() const { return level_; }
  // Objects vanished in this level.
  int DisappearCount() const { return table_.VanishedCount(); }
  // A reposition is running.
  bool IsRepositioning() const { return isLock_; }
  // Every object spawned for the level, in spawn order (destroyed ones left out).
  std::vector<Game::MatchObject*> AllMatchObjects() const;
  // The table, left to right; flying objects included.
  std::vector<Game::MatchObject*> TableMatchObjects() const;
  const Game::TableModel& TableState() const { return table_; }

  // --- Levels ---
  // Clears the board, shuffles the level's kinds, replaces the spawn layout with
  // "SpawnSpaces/<SpawnSpaceName>", shares the kinds among its spaces and starts them. When every
  // space is done (once per load, whatever pauses and resumes came between): Playing unless
  // paused, "生成了 {0} 个物体", the levelSpawned link, then onDone. False, with an error line and
  // the board and Level() as they were, for a level without a record, a missing layout or no
  // board root: those are checked before anything is cleared.
  bool LoadLevel(int level, std::function<void()> onDone = {});
  // Spawning, time scale 1, a running reposition cancelled, the table emptied, every listed
  // object back to the pool (hidden ones included), every spawn space cleared.
  void Clear();
  // Clear, LoadLevel(Level()) and GameModule::GameReset.
  void ResetGame();
  // Pause and time scale 0, or Playing and time scale 1.
  void PauseGame(bool pause);
  // Leaves a pause: Playing once the level's drop has completed, Spawning while it still runs (its
  // end then sets Playing); time scale 1. Outside a pause only the time scale changes.
  void ResumeGame();

  // --- Objects ---
  // An instance of "MatchObjects/<type name>" from the match pool, with its MatchObject (added
  // when the template has none) of this type; listed for the level when addList. Null with the
  // error line "<name> Prefab not found." when there is no such template.
  Game::MatchObject* SpawnMatchObject(Game::MatchType type, bool addList);
  // Back to the pool; an object already parked is left alone.
  void DeSpawnMatchObject(Engine::SceneObject& go);
  // A released (or forced) board object joins the table behind the last of its kind and flies
  // to its slot; the settled ones shift to their new slots. False when the table is full
  // ("Table Full. Max Table MatchObject Count Is 7.") or the object is not of this level. Throws
  // std::logic_error("Add Same MatchObject!!!") for an object already on the table.
  bool AddMatch2Table(Game::MatchObject& matchObject);

  // --- Props (each false, acting not at all, unless Playing with no reposition running) ---
  // The last table object, when settled, goes back to the board.
  bool RevertLastOpt();
  // Forces board objects onto the table to complete a triple (game/auto_dismiss.h).
  bool AutoDis();
  // Hides every board object, then re-drops them one by one, kRePosInterval apart.
  bool RePos();

  // --- Feedback, for the objects ---
  void PlaySfx(std::string_view clipPath) const;
  void Vibrate(int milliseconds, int amplitude) const;

 protected:
  // Registers the singleton, makes the match pool ("Match Pool"), Spawning, time scale 1.
  void Awake() override;
  // A reposition cut off by deactivation re-drops the rest at once.
  void OnDisable() override;

 private:
  Game::MatchObject* ObjectAt(Game::TableModel::ItemId id) const;
  void OnMatchLanded(Game::MatchObject& landed);
  void DisappearSameMatchObject();
  // Every settled table object to the slot of its index.
  void RefreshTablePositions();
  // A space of the load numbered load has finished dropping.
  void OnSpaceDone(std::uint64_t load, const std::function<void()>& onDone);
  bool PropsAllowed() const;
  Engine::Routine RePosRoutine();
  void ReDropHidden();

  Game::GameState state_ = Game::GameState::Spawning;
  std::vector<Engine::Handle<Game::MatchObject>> allMatchObjects_;
  Game::TableModel table_;
  // The triple of the last arrival.
  std::vector<Game::TableModel::ItemId> sameMatchObjects_;
  Engine::Handle<DovelUtility::Pool> matchPool_;
  int level_ = 0;
  // Counts the clears; a space's completion names the load it belongs to.
  std::uint64_t loadNumber_ = 0;
  // The current load has run its completion (Playing, the log line, levelSpawned, onDone).
  bool spawnCompleted_ = false;
  bool isLock_ = false;
  Engine::RoutineHandle rePosRoutine_;
};
