#include "app/scene_classes.h"

#include <memory>
#include <string>
#include <typeindex>

#include "engine/events/event_system.h"
#include "engine/physics/physics_raycaster.h"
#include "foundation/util/utility.h"

namespace App {
namespace {

// These classes carry no ENGINE_COMPONENT (Utility is final besides), so their description is
// built here by name; made once, since the registry keeps a reference for the process.
template <typename T>
const Engine::ComponentClass& NamedClass(const char* name) {
  static const std::unique_ptr<Engine::ComponentClass> described = [name] {
    auto made = std::make_unique<Engine::ComponentClass>(std::string(name), std::type_index(typeid(T)));
    // The descriptor's constructor is what teaches the class to add and find itself.
    Engine::ComponentDescriptor<T> descriptor(*made);
    return made;
  }();
  return *described;
}

}  // namespace

void RegisterSceneClasses(Engine::ComponentRegistry& registry) {
  registry.Add(NamedClass<Engine::EventSystem>("EventSystem"));
  registry.Add(NamedClass<Engine::PhysicsRaycaster>("PhysicsRaycaster"));
  registry.Add(NamedClass<Utility>("Utility"));
}

}  // namespace App
