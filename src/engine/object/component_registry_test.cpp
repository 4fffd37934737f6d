// By-name lookups of the component registry: the bool queries a file may ask, and what a lookup
// answers for names that are not queries.

#include "engine/object/component_registry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime.h"

namespace Engine {
namespace {

// Registers a base class and one that inherits its queries, then checks what a lookup by object
// and query name returns. The fixture owns the Runtime that creates the objects and registers both
// classes before each test. The main test walks a table of cases: it compares the lookup's result,
// then puts a found query to the same object and compares the answer. The other tests cover a
// class that was not registered and the split between methods and queries inside a descriptor.
class Door : public Behaviour {
  ENGINE_COMPONENT(Door)

 public:
  static void Describe(ComponentDescriptor<Door>& d) {
    d.Method("Open", &Door::Open).Predicate("IsOpen", &Door::IsOpen).Predicate("IsLocked", &Door::IsLocked);
  }
  void Open() { open = true; }
  bool IsOpen() const { return open; }
  bool IsLocked() const { return locked; }

  bool open = false;
  bool locked = true;
};

// Inherits Door's queries and adds one; its class name is its own.
class Gate : public Door {
  ENGINE_COMPONENT(Gate)

 public:
  // Inherit comes first, so Door's entries stand before IsWide in the list that the last test
  // compares in order.
  static void Describe(ComponentDescriptor<Gate>& d) { d.Inherit<Door>().Predicate("IsWide", &Gate::IsWide); }
  bool IsWide() const { return true; }
};

// Never registered.
class Stranger : public Behaviour {
  ENGINE_COMPONENT(Stranger)
};

class ComponentRegistryTest : public ::testing::Test {
 protected:
  // Runs before each test against the one global registry, so registering the same class again
  // must stay harmless.
  void SetUp() override {
    ComponentRegistry::Global().Register<Door>();
    ComponentRegistry::Global().Register<Gate>();
  }

  Runtime runtime;
};

TEST_F(ComponentRegistryTest, PredicatesAreFoundByClassAndNameAndAnswerWithoutActing) {
  Door* door = runtime.CreateObject("Door")->AddComponent<Door>();
  Gate* gate = runtime.CreateObject("Gate")->AddComponent<Gate>();
  // The opposite of Door's defaults: IsOpen has to answer true for the gate and false for the
  // door, which shows that the query reads the object it is given.
  gate->open = true;
  gate->locked = false;

  struct Case {
    const char* name;
    const Component* target;
    const char* query;
    PredicateLookup result;
    bool answer;  // when found
    // The class expected on the match. An inherited query found through a Gate carries "Gate", not
    // "Door", although Door defines it.
    const char* className;
  };
  const Case cases[] = {
      {"own query, false", door, "IsOpen", PredicateLookup::Found, false, "Door"},
      {"own query, true", door, "IsLocked", PredicateLookup::Found, true, "Door"},
      {"inherited query on the derived object", gate, "IsOpen", PredicateLookup::Found, true, "Gate"},
      {"derived query", gate, "IsWide", PredicateLookup::Found, true, "Gate"},
      {"a query of the derived class is not the base's", door, "IsWide", PredicateLookup::NotFound, false,
       ""},
      {"a void method is no query", door, "Open", PredicateLookup::NotBool, false, ""},
      {"inherited void method", gate, "Open", PredicateLookup::NotBool, false, ""},
      {"unknown name", door, "IsShut", PredicateLookup::NotFound, false, ""},
      {"names are case-sensitive", door, "isopen", PredicateLookup::NotFound, false, ""},
      {"empty name", door, "", PredicateLookup::NotFound, false, ""},
  };
  for (const Case& c : cases) {
    // The target is passed as a plain Component, so the class to search has to come from the
    // object itself.
    const PredicateMatch match = ComponentRegistry::Global().LookupPredicate(*c.target, c.query);
    EXPECT_EQ(match.result, c.result) << c.name;
    // The answer and class name in such rows are fillers and are not compared.
    if (c.result != PredicateLookup::Found) {
      EXPECT_EQ(match.predicate, nullptr) << c.name;
      continue;
    }
    // ASSERT rather than EXPECT, because the next lines dereference the pointer.
    ASSERT_NE(match.predicate, nullptr) << c.name;
    EXPECT_EQ(match.predicate->ask(*c.target), c.answer) << c.name;
    EXPECT_EQ(match.predicate->className, c.className) << c.name;
  }
  // Asking changed nothing: the door is still shut.
  EXPECT_FALSE(door->open);
}

TEST_F(ComponentRegistryTest, AnUnregisteredClassHasNoPredicates) {
  Stranger* stranger = runtime.CreateObject("Stranger")->AddComponent<Stranger>();
  // "IsOpen" is a query that Door has, so NotFound here comes from the class and not from an
  // unknown name.
  const PredicateMatch match = ComponentRegistry::Global().LookupPredicate(*stranger, "IsOpen");
  EXPECT_EQ(match.result, PredicateLookup::NotFound);
  EXPECT_EQ(match.predicate, nullptr);
}

TEST_F(ComponentRegistryTest, APredicateIsNoEventMethod) {
  // A file's event call may not reach a query, nor a query lookup a method: two separate tables.
  const ComponentClass& door = DescriptorOf<Door>();
  EXPECT_EQ(door.FindMethod("IsOpen"), nullptr);
  EXPECT_EQ(door.FindPredicate("Open"), nullptr);
  std::vector<std::string> names;
  for (const ComponentPredicate& predicate : DescriptorOf<Gate>().Predicates())
    names.push_back(predicate.name);
  // Base queries first, in the order Door describes them, then Gate's own. Open is absent because
  // it was added with Method.
  EXPECT_EQ(names, (std::vector<std::string>{"IsOpen", "IsLocked", "IsWide"}));
}

}  // namespace
}  // namespace Engine
