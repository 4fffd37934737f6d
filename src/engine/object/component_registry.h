#pragma once
// ComponentRegistry: the component classes that templates and scene files may name, with the
// fields a file may set and the methods an event in a file may call. Nothing else is reachable
// by name: a file can neither create an unregistered class nor call an unregistered method.
//
// A class describes itself once:
//
//   class Spinner : public Behaviour {
//     ENGINE_COMPONENT(Spinner)
//    public:
//     static void Describe(ComponentDescriptor<Spinner>& d) {
//       d.Field("speed", &Spinner::speed)
//           .Field("axis", &Spinner::axis, {{"X", Axis::X}, {"Y", Axis::Y}})
//           .Field("target", &Spinner::target)  // Handle<SceneObject>
//           .Method("Reverse", &Spinner::Reverse)
//           .Method("SetSpeed", &Spinner::SetSpeed)  // one int/float/bool/string argument
//           .Predicate("IsSpinning", &Spinner::IsSpinning);  // bool() const, asked by name
//     }
//     float speed = 1.0f; ...
//   };
//
// and is registered by one line in its library's registration function:
//
//   registry.Register<Spinner>();
//
// Registration is an explicit call, not a static initialiser in the class's file: the linker
// drops object files of a static library that no code references, and a component only a
// template names would then silently vanish.
//
// ENGINE_COMPONENT gives the class its registry name and implements RemapReferences for the
// described fields, so Instantiate points handle fields and event targets at the copied tree.
// A derived class repeats ENGINE_COMPONENT and pulls in its base's fields and methods with
// Inherit<Base>() in its own Describe.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/component.h"
#include "engine/templates/template_event.h"
#include "engine/templates/template_remap.h"
#include "engine/templates/template_value.h"

namespace Engine {

struct ComponentField {
  std::string name;
  std::function<bool(Component&, const Json::JToken&, TemplateReadContext&)> read;
  // Empty when the field cannot hold references.
  std::function<void(Component&, const ReferenceRemap&)> remap;
};

struct ComponentMethod {
  std::string name;
  std::string className;
  EventArgumentKind argument = EventArgumentKind::None;
  std::function<void(Component&, const EventArgument&)> invoke;
};

// A side-effect-free true/false question a file may ask of a component by name (a template that
// shows an object only while some condition holds). Only const bool() members can be registered,
// so asking never changes the component.
struct ComponentPredicate {
  std::string name;
  std::string className;
  std::function<bool(const Component&)> ask;
};

// What a by-name lookup of a predicate found. The two misses are told apart because callers
// report them differently: no such name at all, or a name the class registered as a method that
// is no bool() query.
enum class PredicateLookup { Found, NotFound, NotBool };
struct PredicateMatch {
  PredicateLookup result = PredicateLookup::NotFound;
  const ComponentPredicate* predicate = nullptr;  // set only when Found
};

namespace detail {
// The enum of an enum field or of a list of them (non-enum types fall through and are refused).
template <typename M>
struct EnumOfField {
  using type = M;
};
template <typename E>
struct EnumOfField<std::vector<E>> {
  using type = E;
};
}  // namespace detail

// One registered class, built by its Describe.
class ComponentClass {
 public:
  ComponentClass(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
  ComponentClass(const ComponentClass&) = delete;
  ComponentClass& operator=(const ComponentClass&) = delete;

  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  // Adds a new instance to the object (Awake follows the usual rules); null for an abstract class.
  Component* AddTo(SceneObject& object) const { return add_ != nullptr ? add_(object) : nullptr; }
  // The object's first component of this class (or of a class derived from it).
  Component* FindOn(const SceneObject& object) const { return find_(object); }

  const ComponentField* FindField(std::string_view name) const;
  const ComponentMethod* FindMethod(std::string_view name) const;
  const ComponentPredicate* FindPredicate(std::string_view name) const;
  // The predicate registered under name; otherwise NotBool when name is a registered method,
  // else NotFound.
  PredicateMatch LookupPredicate(std::string_view name) const;
  const std::vector<ComponentField>& Fields() const { return fields_; }
  const std::vector<ComponentMethod>& Methods() const { return methods_; }
  const std::vector<ComponentPredicate>& Predicates() const { return predicates_; }

  void RemapReferences(Component& component, const ReferenceRemap& remap) const;

 private:
  template <typename T>
  friend class ComponentDescriptor;

  std::string name_;
  std::type_index type_;
  Component* (*add_)(SceneObject&) = nullptr;
  Component* (*find_)(const SceneObject&) = nullptr;
  std::vector<ComponentField> fields_;
  std::vector<ComponentMethod> methods_;
  std::vector<ComponentPredicate> predicates_;
};

// What a class's Describe fills in. Member pointers may be of T or of a base class of T.
template <typename T>
class ComponentDescriptor {
 public:
  explicit ComponentDescriptor(ComponentClass& described) : class_(described) {
    // Abstract classes can still be described (and inherited from); they just cannot be created.
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
      class_.add_ = [](SceneObject& object) -> Component* { return object.AddComponent<T>(); };
    }
    class_.find_ = [](const SceneObject& object) -> Component* { return object.GetComponent<T>(); };
  }

  // A field of any type of engine/templates/template_value.h.
  template <typename M, typename Owner>
  requires std::is_base_of_v<Owner, T> ComponentDescriptor& Field(std::string name, M Owner::*member) {
    return AddField<M>(std::move(name), member, FieldOptions{});
  }
  // An enum field (or a list of them) read by the names in the table as well as by number.
  template <typename M, typename Owner>
  requires(std::is_base_of_v<Owner, T>&& std::is_enum_v<typename detail::EnumOfField<M>::type>)
      ComponentDescriptor& Field(
          std::string name, M Owner::*member,
          std::initializer_list<std::pair<const char*, typename detail::EnumOfField<M>::type>> names) {
    FieldOptions options;
    for (const auto& [valueName, value] : names)
      options.enumNames.emplace_back(valueName, static_cast<long long>(value));
    return AddField<M>(std::move(name), member, std::move(options));
  }
  // A field set through a setter method, for values the class must react to (a label's text).
  template <typename V, typename Owner>
  requires std::is_base_of_v<Owner, T> ComponentDescriptor& Property(std::string name,
                                                                     void (Owner::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    static_assert(TemplateFieldType<Value>, "Property: the setter takes no supported field type");
    class_.fields_.push_back(ComponentField{
        std::move(name),
        [setter](Component& component, const Json::JToken& token, TemplateReadContext& context) {
          Value value{};
          if (!TemplateValue<Value>::Read(token, value, context, FieldOptions{})) return false;
          (static_cast<T&>(component).*setter)(std::move(value));
          return true;
        },
        nullptr});
    return *this;
  }

  // A method an event binding may call: no argument or one int, float, bool or string.
  template <typename Owner>
  requires std::is_base_of_v<Owner, T> ComponentDescriptor& Method(std::string name,
                                                                   void (Owner::*method)()) {
    class_.methods_.push_back(ComponentMethod{
        std::move(name), class_.Name(), EventArgumentKind::None,
        [method](Component& component, const EventArgument&) { (static_cast<T&>(component).*method)(); }});
    return *this;
  }
  template <typename Owner, typename A>
  requires std::is_base_of_v<Owner, T> ComponentDescriptor& Method(std::string name,
                                                                   void (Owner::*method)(A)) {
    using Argument = std::remove_cvref_t<A>;
    constexpr EventArgumentKind kind = ArgumentKindOf<Argument>();
    class_.methods_.push_back(ComponentMethod{
        std::move(name), class_.Name(), kind, [method](Component& component, const EventArgument& argument) {
          if constexpr (kind == EventArgumentKind::String) {
            (static_cast<T&>(component).*method)(std::get<std::string>(argument));
          } else {
            (static_cast<T&>(component).*method)(std::get<Argument>(argument));
          }
        }});
    return *this;
  }

  // A query a file may ask by name (ComponentClass::LookupPredicate). Only const members: the
  // name comes from data, possibly a downloaded copy, so nothing reachable this way may act.
  template <typename Owner>
  requires std::is_base_of_v<Owner, T> ComponentDescriptor& Predicate(std::string name,
                                                                      bool (Owner::*query)() const) {
    class_.predicates_.push_back(ComponentPredicate{
        std::move(name), class_.Name(),
        [query](const Component& component) { return (static_cast<const T&>(component).*query)(); }});
    return *this;
  }

  // Copies the fields, methods and predicates Base described (Base must be a described base class of T).
  template <typename Base>
  requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) ComponentDescriptor& Inherit();

 private:
  template <typename A>
  static constexpr EventArgumentKind ArgumentKindOf() {
    if constexpr (std::is_same_v<A, int>) {
      return EventArgumentKind::Int;
    } else if constexpr (std::is_same_v<A, float>) {
      return EventArgumentKind::Float;
    } else if constexpr (std::is_same_v<A, bool>) {
      return EventArgumentKind::Bool;
    } else {
      static_assert(std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>,
                    "Method: the argument must be int, float, bool or a string");
      return EventArgumentKind::String;
    }
  }

  template <typename M, typename Owner>
  ComponentDescriptor& AddField(std::string name, M Owner::*member, FieldOptions options) {
    static_assert(TemplateFieldType<M>, "Field: the member's type is not a supported field type");
    ComponentField field{std::move(name),
                         [member, options = std::move(options)](
                             Component& component, const Json::JToken& token, TemplateReadContext& context) {
                           Owner& owner = static_cast<T&>(component);
                           return TemplateValue<M>::Read(token, owner.*member, context, options);
                         },
                         nullptr};
    if constexpr (RemappableFieldType<M>) {
      field.remap = [member](Component& component, const ReferenceRemap& remap) {
        Owner& owner = static_cast<T&>(component);
        TemplateValue<M>::Remap(owner.*member, remap);
      };
    }
    class_.fields_.push_back(std::move(field));
    return *this;
  }

  ComponentClass& class_;
};

// The description of T, built from T::Describe on first use and kept for the process.
template <typename T>
const ComponentClass& DescriptorOf() {
  static_assert(std::is_base_of_v<Component, T>, "DescriptorOf takes a Component class");
  static const std::unique_ptr<ComponentClass> described = [] {
    auto made = std::make_unique<ComponentClass>(std::string(T::kComponentName), std::type_index(typeid(T)));
    ComponentDescriptor<T> descriptor(*made);
    if constexpr (requires { T::Describe(descriptor); }) T::Describe(descriptor);
    return made;
  }();
  return *described;
}

template <typename T>
template <typename Base>
requires(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) ComponentDescriptor<T>
&ComponentDescriptor<T>::Inherit() {
  const ComponentClass& base = DescriptorOf<Base>();
  class_.fields_.insert(class_.fields_.end(), base.Fields().begin(), base.Fields().end());
  for (ComponentMethod method : base.Methods()) {
    method.className = class_.Name();
    class_.methods_.push_back(std::move(method));
  }
  for (ComponentPredicate predicate : base.Predicates()) {
    predicate.className = class_.Name();
    class_.predicates_.push_back(std::move(predicate));
  }
  return *this;
}

class ComponentRegistry {
 public:
  // The registry templates and scene files are read with.
  static ComponentRegistry& Global();

  template <typename T>
  void Register() {
    Add(DescriptorOf<T>());
  }
  // Another class already under the same name is kept (error line); the same class again is fine.
  void Add(const ComponentClass& described);

  const ComponentClass* Find(std::string_view name) const;
  // The class registered for exactly this dynamic type.
  const ComponentClass* FindByType(const std::type_info& type) const;
  // The predicate name of target's class (its exact dynamic type); NotFound when that class is
  // not registered.
  PredicateMatch LookupPredicate(const Component& target, std::string_view name) const;

 private:
  std::unordered_map<std::string, const ComponentClass*> byName_;
  std::unordered_map<std::type_index, const ComponentClass*> byType_;
};

}  // namespace Engine

// Inside a component class's body (first line): its registry name and the copy remapping of its
// described fields. Leaves the class's access at private, the default of a class body.
#define ENGINE_COMPONENT(Class)                                          \
 public:                                                                 \
  static constexpr std::string_view kComponentName = #Class;             \
  void RemapReferences(const ::Engine::ReferenceRemap& remap) override { \
    ::Engine::DescriptorOf<Class>().RemapReferences(*this, remap);       \
  }                                                                      \
                                                                         \
 private:
