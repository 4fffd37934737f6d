/*
 * Looks up a named predicate on the target component and turns its answer into the active state of
 * one or more objects. Apply returns at the first failed check, before it reaches a SetActive
 * call.
 */
#include "ui/widgets/show_by_func.h"

#include <typeinfo>

#include "engine/log.h"

namespace TavUI {

namespace {
// The registered class name, or the C++ type name for a class no file can name.
std::string ClassNameOf(const Engine::Component& component) {
  // typeid on a reference to a polymorphic object gives its dynamic type, so the log names the
  // derived class and not Component.
  const Engine::ComponentClass* described = Engine::ComponentRegistry::Global().FindByType(typeid(component));
  return described != nullptr ? described->Name() : typeid(component).name();
}
}  // namespace

void ShowByFunc::Apply() {
  Engine::Component* target = InvokeTarget.Get();
  if (target == nullptr || FuncName.empty()) return;
  const Engine::PredicateMatch match = Engine::ComponentRegistry::Global().LookupPredicate(*target, FuncName);
  if (match.result == Engine::PredicateLookup::NotFound) {
    Engine::Log::Error("ShowByFunc: " + ClassNameOf(*target) + "." + FuncName + " not found!");
    return;
  }
  if (match.result == Engine::PredicateLookup::NotBool || match.predicate == nullptr) {
    Engine::Log::Error("ShowByFunc: " + ClassNameOf(*target) + "." + FuncName + " should return bool!");
    return;
  }
  // Show false inverts the answer: a predicate that returns true then hides the objects.
  const bool visible = match.predicate->ask(*target) == Show;
  if (Targets.empty()) {
    GetSceneObject().SetActive(visible);
    return;
  }
  for (const auto& object : Targets) {
    if (Engine::SceneObject* shown = object.Get()) shown->SetActive(visible);
  }
}

}  // namespace TavUI
