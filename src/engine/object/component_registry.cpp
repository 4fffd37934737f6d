/*
 * Finds described component classes by name or dynamic type, and their fields, methods and
 * predicates by name; a miss is a null pointer or a NotFound or NotBool result. The registry keeps
 * plain pointers, so a description given to Add must outlive it, as the static ones from
 * DescriptorOf do.
 */
#include "engine/object/component_registry.h"

#include "engine/log.h"

namespace Engine {

// Scans in the order of description, so if a class and its inherited base share a field name, the
// one added first is found.
const ComponentField* ComponentClass::FindField(std::string_view name) const {
  for (const ComponentField& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

const ComponentMethod* ComponentClass::FindMethod(std::string_view name) const {
  for (const ComponentMethod& method : methods_) {
    if (method.name == name) return &method;
  }
  return nullptr;
}

const ComponentPredicate* ComponentClass::FindPredicate(std::string_view name) const {
  for (const ComponentPredicate& predicate : predicates_) {
    if (predicate.name == name) return &predicate;
  }
  return nullptr;
}

PredicateMatch ComponentClass::LookupPredicate(std::string_view name) const {
  // Predicates are asked first, so a name registered both ways is Found.
  if (const ComponentPredicate* predicate = FindPredicate(name)) return {PredicateLookup::Found, predicate};
  if (FindMethod(name) != nullptr) return {PredicateLookup::NotBool, nullptr};
  return {PredicateLookup::NotFound, nullptr};
}

void ComponentClass::RemapReferences(Component& component, const ReferenceRemap& remap) const {
  for (const ComponentField& field : fields_) {
    // Empty for fields without references, and calling an empty std::function would throw.
    if (field.remap) field.remap(component, remap);
  }
}

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Add(const ComponentClass& described) {
  // emplace leaves an existing entry alone, so entry->second is then the class that came first.
  // Adding the same description again passes the check and rewrites an equal byType_ entry.
  const auto [entry, added] = byName_.emplace(described.Name(), &described);
  if (!added && entry->second != &described) {
    Log::Error("[Templates] Two component classes are registered as '{}'; the first one is kept",
               described.Name());
    // Returning here keeps the refused class out of byType_ too, so both maps agree.
    return;
  }
  byType_[described.Type()] = &described;
}

const ComponentClass* ComponentRegistry::Find(std::string_view name) const {
  const auto found = byName_.find(std::string(name));
  return found != byName_.end() ? found->second : nullptr;
}

const ComponentClass* ComponentRegistry::FindByType(const std::type_info& type) const {
  const auto found = byType_.find(std::type_index(type));
  return found != byType_.end() ? found->second : nullptr;
}

PredicateMatch ComponentRegistry::LookupPredicate(const Component& target, std::string_view name) const {
  // On a reference to a polymorphic class, typeid gives the dynamic type. An unregistered class
  // derived from a registered one is therefore NotFound, even for its base's predicates.
  const ComponentClass* described = FindByType(typeid(target));
  if (described == nullptr) return {};
  return described->LookupPredicate(name);
}

}  // namespace Engine
