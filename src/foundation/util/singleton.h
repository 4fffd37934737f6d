#pragma once
// Singleton<T>: the base of a scene component with one reachable instance, T being the deriving
// class (class GameManager : public Singleton<GameManager>).
//
//   if (GameManager* game = GameManager::Ins()) game->Pause();
//
// The instance registers itself when it wakes and leaves when it is destroyed. Ins never creates
// one: the component sits in a scene or template, or code adds it. When a second instance wakes
// it takes the place (the newest wins); destroying an instance that no longer holds the place
// leaves the registration alone.

#include "engine/object/component.h"
#include "engine/object/handle.h"

template <typename T>
class Singleton : public Engine::Behaviour {
 public:
  // The registered instance; null before one woke and after it was destroyed.
  static T* Ins() { return instance_.Get(); }

 protected:
  Singleton() = default;
  Singleton(const Singleton&) = default;

  // Deriving classes that wake themselves call this first.
  void Awake() override { instance_ = Engine::Handle<T>(static_cast<T*>(this)); }
  // Deriving classes that clean up call this too.
  void OnDestroy() override {
    if (instance_ == Engine::Handle<T>(static_cast<T*>(this))) instance_ = Engine::Handle<T>();
  }

 private:
  // A handle rather than a pointer: an instance freed without OnDestroy (a runtime torn down
  // around it) must not leave Ins pointing at freed memory.
  inline static Engine::Handle<T> instance_;
};
