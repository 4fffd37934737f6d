/*
 * Checks when Singleton registers, replaces and releases its instance, using two small components
 * inside short-lived runtimes. The registration is static and outlasts a runtime, so each test
 * relies on the place reading as null once the previous runtime is gone.
 */
#include "foundation/util/singleton.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace {

class Board : public Singleton<Board> {
 public:
  bool woke = false;

 protected:
  void Awake() override {
    // Without this call the override would hide the registration and Ins would stay null.
    Singleton<Board>::Awake();
    woke = true;
  }
};

class Table : public Singleton<Table> {};

TEST(SingletonTest, NamesTheNewestLivingInstance) {
  Engine::Runtime runtime;
  EXPECT_EQ(Board::Ins(), nullptr);
  Board* first = Engine::SceneObject::Create("First")->AddComponent<Board>();
  EXPECT_EQ(Board::Ins(), first);
  EXPECT_TRUE(first->woke);
  Board* second = Engine::SceneObject::Create("Second")->AddComponent<Board>();
  EXPECT_EQ(Board::Ins(), second);
  EXPECT_EQ(Table::Ins(), nullptr);  // one place per class

  // Destroying one that lost its place leaves the place alone.
  Engine::DestroyImmediate(&first->GetSceneObject());
  EXPECT_EQ(Board::Ins(), second);
  Engine::DestroyImmediate(second);
  EXPECT_EQ(Board::Ins(), nullptr);
}

TEST(SingletonTest, RegistersOnlyWhenItWakes) {
  Engine::Runtime runtime;
  Engine::SceneObject* object = Engine::SceneObject::Create("Sleeping");
  // Deactivated before the component is added, so that adding it does not wake it; the later
  // SetActive does.
  object->SetActive(false);
  Table* table = object->AddComponent<Table>();
  EXPECT_EQ(Table::Ins(), nullptr);
  object->SetActive(true);
  EXPECT_EQ(Table::Ins(), table);
}

TEST(SingletonTest, IsGoneWithItsRuntime) {
  {
    Engine::Runtime runtime;
    Engine::SceneObject::Create("Board")->AddComponent<Board>();
    ASSERT_NE(Board::Ins(), nullptr);
  }
  // The static handle still exists here, but must no longer resolve to the freed component.
  EXPECT_EQ(Board::Ins(), nullptr);
}

}  // namespace
