#pragma once
// Table: the row of slot anchors the picked objects fly to, left to right, set in the scene. A
// scene singleton (Table::Ins()). Its rules (insertion, triples, win and loss) are the game
// manager's TableModel; this only knows where slot i is.

#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/component_registry.h"
#include "engine/object/handle.h"
#include "engine/object/scene_object.h"
#include "foundation/util/singleton.h"

namespace Game {

class Table : public Singleton<Table> {
  ENGINE_COMPONENT(Table)

 public:
  static void Describe(Engine::ComponentDescriptor<Table>& d) {
    d.Field("TransPositions", &Table::TransPositions);
  }

  // The slot anchors, left to right; GameModule::MaxTableCount of them.
  std::vector<Engine::Handle<Engine::SceneObject>> TransPositions;

  // Where an object of slot index rests: the anchor's world x and z at the board height. Nothing,
  // with an error line, for an index without a living anchor.
  std::optional<Engine::Vector3> SlotPosition(int index) const;

 protected:
  // Registers the singleton; a short row of anchors is logged.
  void Awake() override;
};

}  // namespace Game
