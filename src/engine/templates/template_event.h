#pragma once
// PersistentEvent: an event whose calls are data, like a button's click in a template: each call
// names a component and one of the methods its class registered (ComponentDescriptor::Method),
// with an optional constant argument. Calls survive Instantiate and target the copy's components.
//
//   struct Button : Behaviour { PersistentEvent onClick; ... onClick.Invoke(); };
//
// Code may add listeners as well; those belong to the one instance and are not copied.

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/object/handle.h"
#include "engine/templates/template_value.h"

namespace Engine {

class Component;
struct ComponentMethod;

// The constant argument of a call; monostate for a method without one.
using EventArgument = std::variant<std::monostate, int, float, bool, std::string>;
enum class EventArgumentKind { None, Int, Float, Bool, String };

struct PersistentCall {
  Handle<Component> target;
  const ComponentMethod* method = nullptr;  // owned by the component registry, which lives forever
  EventArgument argument;
};

class PersistentEvent {
 public:
  PersistentEvent() = default;
  // The calls are copied; the listeners stay with the original.
  PersistentEvent(const PersistentEvent& other) : calls_(other.calls_) {}
  PersistentEvent& operator=(const PersistentEvent& other);

  // Adds a call of the method registered under methodName for target's class. The argument must
  // suit the method: none for a method without one; an int also serves a float parameter.
  // Refused (false, the reason in error) for an unregistered class or method or a wrong argument.
  bool AddCall(Component& target, std::string_view methodName, EventArgument argument, std::string& error);
  const std::vector<PersistentCall>& Calls() const { return calls_; }

  // Listeners run after the calls, in the order added. The answer removes the listener again.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }

  // Runs every call whose target still lives, then the listeners; each inside its own exception
  // boundary, so a failing handler does not stop the others.
  void Invoke() const;

  // Points call targets inside a copied tree at their copies.
  void RemapReferences(const ReferenceRemap& remap);

 private:
  std::vector<PersistentCall> calls_;
  std::vector<std::pair<int, std::function<void()>>> listeners_;
  int nextListenerId_ = 1;
};

namespace TemplateValues {
bool ReadEvent(const Json::JToken& token, PersistentEvent& out, TemplateReadContext& context);
}  // namespace TemplateValues

// An array of calls {"target": reference, "method": "Name", "arg": constant}; a call that cannot
// be bound is logged and left out.
template <>
struct TemplateValue<PersistentEvent> {
  static bool Read(const Json::JToken& token, PersistentEvent& out, TemplateReadContext& context,
                   const FieldOptions&) {
    return TemplateValues::ReadEvent(token, out, context);
  }
  static void Remap(PersistentEvent& event, const ReferenceRemap& remap) { event.RemapReferences(remap); }
};

}  // namespace Engine
